#include "engine/render/ArtCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ArtRasterizer.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct Page {
    std::shared_ptr<Texture> texture;
    AtlasPacker packer{ArtCache::PAGE_SIZE, ArtCache::PAGE_SIZE, ArtCache::PADDING};
    int live = 0;
};
struct Entry {
    ArtRaster raster;
    std::shared_ptr<Page> page;
    AtlasPacker::Place place;
    uint64_t lastUsed = 0;
    int sx = 0, sy = 0;
};
struct CacheState {
    std::unordered_map<uint64_t, std::vector<Entry>> byArt;
    std::vector<std::shared_ptr<Page>> pages;
    std::vector<uint32_t> staging;
    int budget = 12;
    bool atlas = true;
    int made = 0;
    uint64_t frame = ~0ull;
    uint64_t epoch = 0;  // renderer the rasters were uploaded to
};
CacheState& C() {
    static CacheState c;
    return c;
}

// Rasters in steps of a sixth of an octave (12%), never smaller than drawn: a zooming camera reuses
// them and the renderer's filtering scales between.
constexpr float kStepsPerOctave = 6.0f;

int Step(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerOctave - 1e-3f));
}
float FromStep(int s) { return std::exp2(static_cast<float>(s) / kStepsPerOctave); }

Entry* Find(std::vector<Entry>& list, int sx, int sy, bool closest) {
    Entry* best = nullptr;
    int bestDist = 1 << 30;
    for (Entry& e : list) {
        int dist = std::abs(e.sx - sx) + std::abs(e.sy - sy);
        if (dist < bestDist && (closest || dist == 0)) best = &e, bestDist = dist;
    }
    return best;
}

// A raster up to this many steps larger than asked serves as well: the renderer scales it down a little.
// Art already drawn smaller is growing (an effect, a zoom) and is rasterized that much larger, so it
// makes one raster per third of an octave instead of one per step.
constexpr int kLargerSteps = 2;

Entry* FindLarger(std::vector<Entry>& list, int sx, int sy) {
    Entry* best = nullptr;
    for (Entry& e : list) {
        if (e.sx < sx || e.sy < sy || e.sx > sx + kLargerSteps || e.sy > sy + kLargerSteps) continue;
        if (!best || e.sx + e.sy < best->sx + best->sy) best = &e;
    }
    return best;
}

bool Growing(const std::vector<Entry>& list, int sx, int sy) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.sx <= sx && e.sy <= sy; });
}

int PageSize() {
    SDL_RendererInfo info{};
    int size = ArtCache::PAGE_SIZE;
    if (Graphics::renderer() && SDL_GetRendererInfo(Graphics::renderer(), &info) == 0) {
        if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
        if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    }
    return size;
}

// A place on an existing page, else on a new one; null when the renderer has no page to give.
std::shared_ptr<Page> PlaceOnPage(int w, int h, AtlasPacker::Place& at) {
    CacheState& c = C();
    for (auto it = c.pages.rbegin(); it != c.pages.rend(); ++it) {
        if (auto p = (*it)->packer.Insert(w, h)) {
            at = *p;
            return *it;
        }
    }
    auto page = std::make_shared<Page>();
    const int size = PageSize();
    page->packer = AtlasPacker(size, size, ArtCache::PADDING);
    page->texture = Texture::CreateBlank(size, size);
    auto p = page->texture ? page->packer.Insert(w, h) : std::nullopt;
    if (!p) return nullptr;
    at = *p;
    c.pages.push_back(page);
    return page;
}

bool Pack(const SDL_Surface* s, Entry& e) {
    const int pad = ArtCache::PADDING;
    if (s->w > ArtCache::MAX_PACKED || s->h > ArtCache::MAX_PACKED) return false;
    AtlasPacker::Place at;
    std::shared_ptr<Page> page = PlaceOnPage(s->w, s->h, at);
    if (!page) return false;
    const int pw = s->w + 2 * pad, ph = s->h + 2 * pad;
    std::vector<uint32_t>& staging = C().staging;
    staging.assign(static_cast<size_t>(pw) * static_cast<size_t>(ph), 0);
    AtlasPacker::CopyPadded(static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h,
                            staging.data() + pad * pw + pad, pw, pad);
    if (!page->texture->Update(at.x - pad, at.y - pad, pw, ph, staging.data(), pw * 4)) return false;
    const float size = static_cast<float>(page->packer.width());
    e.raster = {page->texture,
                Rect{static_cast<float>(at.x) / size, static_cast<float>(at.y) / size,
                     static_cast<float>(s->w) / size, static_cast<float>(s->h) / size},
                s->w, s->h};
    ++page->live;
    e.place = at;
    e.page = std::move(page);
    return true;
}

bool Upload(SDL_Surface* s, Entry& e) {
    if (C().atlas && Pack(s, e)) return true;
    auto tex = Texture::FromSurface(s);
    if (!tex) return false;
    e.raster = {tex, Rect{0, 0, 1, 1}, s->w, s->h};
    return true;
}

void Release(Entry& e) {
    if (!e.page) return;
    --e.page->live;
    e.page->packer.Release(e.place);
}
}  // namespace

ArtRaster ArtCache::Get(const VectorArt& art, float scaleX, float scaleY) {
    CacheState& c = C();
    if (c.frame != Graphics::frame()) c.frame = Graphics::frame(), c.made = 0;
    if (c.epoch != Graphics::rendererEpoch()) Clear(), c.epoch = Graphics::rendererEpoch();
    int sx = Step(scaleX), sy = Step(scaleY);
    std::vector<Entry>& list = c.byArt[art.id()];
    Entry* found = Find(list, sx, sy, false);
    if (!found) found = FindLarger(list, sx, sy);
    if (!found && c.made >= c.budget) found = Find(list, sx, sy, true);
    if (found) {
        found->lastUsed = c.frame;
        return found->raster;
    }
    if (Growing(list, sx, sy)) sx += kLargerSteps, sy += kLargerSteps;
    SDL_Surface* s = ArtRasterizer::Rasterize(art, FromStep(sx), FromStep(sy));
    if (!s) return {};
    Entry e{{}, nullptr, {}, c.frame, sx, sy};
    const bool ok = Upload(s, e);
    SDL_FreeSurface(s);
    if (!ok) return {};
    ++c.made;
    list.push_back(e);
    return e.raster;
}

void ArtCache::SetBudget(int perFrame) { C().budget = std::max(1, perFrame); }
void ArtCache::SetAtlas(bool enabled) {
    Clear();
    C().atlas = enabled;
}
void ArtCache::Clear() {
    C().byArt.clear();
    C().pages.clear();
}
size_t ArtCache::size() {
    size_t n = 0;
    for (const auto& kv : C().byArt) n += kv.second.size();
    return n;
}
size_t ArtCache::pages() { return C().pages.size(); }
int ArtCache::rasterizedThisFrame() { return C().frame == Graphics::frame() ? C().made : 0; }

void ArtCache::Trim(uint64_t frames) {
    uint64_t now = Graphics::frame();
    for (auto& kv : C().byArt)
        std::erase_if(kv.second, [&](Entry& e) {
            const bool old = now - e.lastUsed > frames;
            if (old) Release(e);
            return old;
        });
    std::erase_if(C().byArt, [](const auto& kv) { return kv.second.empty(); });
    std::erase_if(C().pages, [](const auto& p) { return p->live <= 0; });
}

}  // namespace engine
