#include "engine/render/AtlasPages.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct Page {
    std::shared_ptr<Texture> texture;
    AtlasPacker packer{AtlasPages::PAGE_SIZE, AtlasPages::PAGE_SIZE, AtlasPages::PADDING};
    int live = 0;
};
struct PagesState {
    std::vector<std::shared_ptr<Page>> pages;
    std::vector<uint32_t> staging;
    uint64_t epoch = 0;  // renderer the pages belong to
};
PagesState& P() {
    static PagesState p;
    return p;
}

// Pages shrink to what the renderer can hold: with a limit of 1024, they are 1024 on a side.
int PageSize() {
    SDL_RendererInfo info{};
    int size = AtlasPages::PAGE_SIZE;
    if (Graphics::renderer() && SDL_GetRendererInfo(Graphics::renderer(), &info) == 0) {
        if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
        if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    }
    return size;
}

// A place on an existing page, else on a new one; null when the renderer has no page to give.
std::shared_ptr<Page> PlaceOnPage(int w, int h, AtlasPacker::Place& at) {
    PagesState& p = P();
    std::erase_if(p.pages, [](const auto& page) { return page->live <= 0; });
    // The oldest pages first: the large first page fills its gaps and the pages made later empty out
    // and go, instead of every page keeping the holes its dropped rasters left.
    for (const auto& page : p.pages) {
        if (auto place = page->packer.Insert(w, h)) {
            at = *place;
            return page;
        }
    }
    auto page = std::make_shared<Page>();
    // The first page is a full one; what spills over it goes on smaller pages, so a scene a little
    // larger than a page takes a few megabytes more, not a second full page mostly empty.
    const int size = p.pages.empty() ? PageSize() : std::min(PageSize(), AtlasPages::OVERFLOW_PAGE_SIZE);
    page->packer = AtlasPacker(size, size, AtlasPages::PADDING);
    page->texture = Texture::CreateBlank(size, size);
    auto place = page->texture ? page->packer.Insert(w, h) : std::nullopt;
    if (!place) return nullptr;
    at = *place;
    p.pages.push_back(page);
    return page;
}

// Null means the picture cannot be packed: too large, in another pixel format, or without a page
// that takes it.
std::shared_ptr<const AtlasRegion> Pack(SDL_Surface* s) {
    const int pad = AtlasPages::PADDING;
    if (s->w > AtlasPages::MAX_PACKED || s->h > AtlasPages::MAX_PACKED) return nullptr;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    AtlasPacker::Place at;
    std::shared_ptr<Page> page = PlaceOnPage(s->w, s->h, at);
    if (!page) return nullptr;
    const int pw = s->w + 2 * pad, ph = s->h + 2 * pad;
    std::vector<uint32_t>& staging = P().staging;
    // The buffer is kept between calls to reuse its memory.
    staging.assign(static_cast<size_t>(pw) * static_cast<size_t>(ph), 0);
    AtlasPacker::CopyPadded(static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h,
                            staging.data() + pad * pw + pad, pw, pad);
    // The upload starts at the padding, above and to the left of the content. If it fails, the
    // place goes back at once, as no region exists yet to return it.
    if (!page->texture->Update(at.x - pad, at.y - pad, pw, ph, staging.data(), pw * 4)) {
        page->packer.Release(at);
        return nullptr;
    }
    // Pages are square, so one size divides both axes. The uv covers the content without its
    // padding.
    const float size = static_cast<float>(page->packer.width());
    auto* region = new AtlasRegion{page->texture,
                                   Rect{static_cast<float>(at.x) / size, static_cast<float>(at.y) / size,
                                        static_cast<float>(s->w) / size, static_cast<float>(s->h) / size},
                                   s->w, s->h};
    ++page->live;
    // A region can outlive its page after Clear. The weak pointer then finds nothing to release,
    // while the region's own texture reference keeps the picture drawable.
    std::weak_ptr<Page> owner = page;
    return std::shared_ptr<const AtlasRegion>(region, [owner, at](const AtlasRegion* r) {
        if (auto p = owner.lock()) {
            p->packer.Release(at);
            --p->live;
        }
        delete r;
    });
}
}  // namespace

std::shared_ptr<const AtlasRegion> AtlasPages::Upload(SDL_Surface* s, bool shared) {
    if (!s || !Graphics::renderer()) return nullptr;
    // Pages made for an earlier renderer are dropped before anything is placed, so new pictures
    // land only on textures of the current one.
    if (P().epoch != Graphics::rendererEpoch()) Clear(), P().epoch = Graphics::rendererEpoch();
    if (shared)
        if (auto region = Pack(s)) return region;
    auto tex = Texture::FromSurface(s);
    if (!tex) return nullptr;
    return std::make_shared<const AtlasRegion>(AtlasRegion{tex, Rect{0, 0, 1, 1}, s->w, s->h});
}

void AtlasPages::Clear() { P().pages.clear(); }

size_t AtlasPages::pages() {
    std::erase_if(P().pages, [](const auto& page) { return page->live <= 0; });
    return P().pages.size();
}

float AtlasPages::usage() {
    double given = 0, all = 0;
    for (const auto& page : P().pages) {
        const double area = static_cast<double>(page->packer.width()) * page->packer.height();
        given += page->packer.usage() * area;
        all += area;
    }
    return all > 0 ? static_cast<float>(given / all) : 0.0f;
}

}  // namespace engine
