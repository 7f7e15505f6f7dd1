/*
 * Rasterizes a string in white with SDL_ttf and places the result on atlas pages, with an optional
 * outline picture made from the same glyph surface. Setting a block renders the fill, grows its
 * alpha into the outline, then uploads both. Measuring follows the same line and wrap decisions
 * without uploading, so the two agree on size.
 */
#include "engine/render/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
int WrappedAlign(TextAlign a) {
    return a == TextAlign::LEFT
               ? TTF_WRAPPED_ALIGN_LEFT
               : (a == TextAlign::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
}

// Returns a new surface the caller must free, or null when the face is missing or rendering fails.
SDL_Surface* RenderSurface(TTF_Font* face, const std::string& text, const TextStyle& st) {
    if (!face) return nullptr;
    TTF_SetFontWrappedAlign(face, WrappedAlign(st.align));
    SDL_Color white{255, 255, 255, 255};
    Uint32 wrap = st.wrapWidth > 0 ? static_cast<Uint32>(st.wrapWidth) : 0;
    // A single line that fits gets a tight texture; wrapped ones are as wide as the wrap.
    int w = 0, h = 0;
    bool oneLine =
        text.find('\n') == std::string::npos &&
        (wrap == 0 || (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && w <= static_cast<int>(wrap)));
    SDL_Surface* raw = oneLine ? TTF_RenderUTF8_Blended(face, text.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, wrap);
    if (!raw) return nullptr;
    // DilateCoverage reads each pixel as a 32-bit word with alpha in the top byte, so the format
    // is fixed here.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

}  // namespace

// The outline is the text's coverage grown by a soft disk, so it sits exactly under the glyphs.
SDL_Surface* DilateCoverage(SDL_Surface* src, int r) {
    // The margin of r on each side means source pixel (x, y) lands at (x + r, y + r).
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, src->w + 2 * r, src->h + 2 * r, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    std::vector<float> disk;
    // Weights are full inside and fade over about one pixel at the rim. For r = 2, distance 0
    // gives 1, distance 2 gives 0.5 and the corners, at 2.83, give 0. They are stored row by row,
    // the order in which the stamping loop reads them.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            disk.push_back(std::clamp(
                static_cast<float>(r) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f));
    const float centre = disk[static_cast<size_t>(r * (2 * r + 1) + r)];
    std::vector<uint8_t> alpha(static_cast<size_t>(out->w) * static_cast<size_t>(out->h), 0);
    // Outside the source counts as zero, so a covered pixel on the border is never taken for an
    // inside one and still spreads outwards.
    const auto coverage = [src](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= src->w || y >= src->h) return 0;
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                 y * src->pitch)[x] >>
               24;
    };
    for (int y = 0; y < src->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < src->w; ++x) {
            const uint32_t cover = row[x] >> 24;
            if (cover == 0) continue;
            const float a = static_cast<float>(cover);
            // Inside a stroke every neighbour covers as much: towards any other output pixel one of them
            // is nearer, so its disk gives at least as much there; only the pixel's own place is left.
            bool inside = true;
            for (int ny = -1; ny <= 1 && inside; ++ny)
                for (int nx = -1; nx <= 1 && inside; ++nx) inside = coverage(x + nx, y + ny) >= cover;
            if (inside) {
                uint8_t& own = alpha[static_cast<size_t>((y + r) * out->w + x + r)];
                own = std::max(own, static_cast<uint8_t>(a * centre));
                continue;
            }
            const float* d = disk.data();
            // Stamps the disk with its top-left at (x, y) of the output, which puts its centre at
            // (x + r, y + r). Keeping the maximum instead of a sum stops overlapping disks from
            // building up into a hard edge.
            for (int dy = 0; dy <= 2 * r; ++dy) {
                uint8_t* dst = alpha.data() + static_cast<size_t>((y + dy) * out->w + x);
                for (int dx = 0; dx <= 2 * r; ++dx, ++d) {
                    auto v = static_cast<uint8_t>(a * *d);
                    if (v > dst[dx]) dst[dx] = v;
                }
            }
        }
    }
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        // The colour is plain white, so the tint given at draw time alone decides the outline's
        // colour.
        for (int x = 0; x < out->w; ++x)
            row[x] = (static_cast<uint32_t>(alpha[static_cast<size_t>(y * out->w + x)]) << 24) | 0xFFFFFFu;
    }
    return out;
}

namespace {

// Takes ownership of the surface and frees it whether or not the upload succeeds; null passes
// through as null.
std::shared_ptr<const AtlasRegion> Upload(SDL_Surface* s) {
    if (!s) return nullptr;
    auto region = AtlasPages::Upload(s);
    SDL_FreeSurface(s);
    return region;
}
}  // namespace

Vec2 TextBlock::Measure(const std::string& text, const TextStyle& st) {
    if (text.empty() || !st.font) return {};
    TTF_Font* face = st.font->Face(st.pixelSize, 0);
    if (!face) return {};
    // The outline adds its width on both sides, with the same limit of 32 that Set uses: text 100
    // wide with an outline of 3 measures 106.
    float grow = 2.0f * static_cast<float>(std::clamp(st.outline, 0, 32));
    int w = 0, h = 0;
    bool oneLine = text.find('\n') == std::string::npos;
    if (oneLine && TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && (st.wrapWidth <= 0 || w <= st.wrapWidth))
        return {static_cast<float>(w) + grow, static_cast<float>(h) + grow};
    // The size of wrapped or multi-line text comes from the rendered surface, so this path costs a
    // full rasterization.
    SDL_Surface* s = RenderSurface(face, text, st);
    if (!s) return {};
    Vec2 size{static_cast<float>(s->w) + grow, static_cast<float>(s->h) + grow};
    SDL_FreeSurface(s);
    return size;
}

bool TextBlock::Set(const std::string& text, const TextStyle& st) {
    if (Matches(text, st)) return false;
    // The request is recorded before anything can fail. Empty text or a failed render therefore
    // leaves an empty block that still matches, and the same request is not retried on every draw.
    shown = text;
    style = st;
    built = true;
    fillTex.reset();
    outlineTex.reset();
    size = {};
    if (text.empty() || !st.font) return true;
    SDL_Surface* fillSurface = RenderSurface(st.font->Face(st.pixelSize, 0), text, st);
    // The outline must be made before the fill is uploaded, because Upload frees the surface it
    // reads.
    if (fillSurface && st.outline > 0)
        outlineTex = Upload(DilateCoverage(fillSurface, std::min(st.outline, 32)));
    fillTex = Upload(fillSurface);
    // The outline picture is the larger one and sets the block's size; without it the fill does.
    const AtlasRegion* big = outlineTex ? outlineTex.get() : fillTex.get();
    if (big) size = {static_cast<float>(big->width), static_cast<float>(big->height)};
    return true;
}

}  // namespace engine
