/*
 * Keeps one prebuilt sheet per font, pixel size and capped outline in a process-wide map, and
 * hands out raw pointers that the map owns. For builds on demand; Built and Larger only look up
 * what For has stored. The map belongs to one renderer epoch: For empties it when the epoch has
 * moved on, while the two lookups just return null until then. A pointer is good only until the
 * map is next cleared, so fetch it again instead of keeping it.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

namespace {

constexpr std::string_view kCharset = "0123456789+-,.:/%xXKMB ";
constexpr int kColumns = 8;
// Clear pixels on each side of a cell, so filtering at a glyph's edge doesn't pick up its
// neighbour.
constexpr int kPad = 1;

using Key = std::tuple<const Font*, int, int>;
struct Cache {
    std::map<Key, std::unique_ptr<GlyphAtlas>> atlases;
    uint64_t epoch = 0;
};
Cache& C() {
    static Cache c;
    return c;
}

SDL_Surface* RenderGlyph(TTF_Font* face, char c) {
    const char text[2] = {c, 0};
    SDL_Surface* raw = TTF_RenderUTF8_Blended(face, text, SDL_Color{255, 255, 255, 255});
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

// Blending is off so the glyph's alpha is copied as it is.
void Blit(SDL_Surface* from, SDL_Surface* to, int x, int y) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect at{x, y, from->w, from->h};
    SDL_BlitSurface(from, nullptr, to, &at);
}

}  // namespace

// A newline is not in the set, so multi-line text is refused, as is empty text.
bool GlyphAtlas::Covers(std::string_view text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return kCharset.find(c) != std::string_view::npos; });
}

const GlyphAtlas* GlyphAtlas::For(const TextStyle& style) {
    Cache& c = C();
    if (c.epoch != Graphics::rendererEpoch()) c.atlases.clear(), c.epoch = Graphics::rendererEpoch();
    if (!style.font || !Graphics::renderer()) return nullptr;
    // The outline cap must match the one in Built, Larger and Build: outlines of 32 and 40 share
    // one atlas.
    const Key key{style.font.get(), style.pixelSize, std::min(style.outline, 32)};
    auto it = c.atlases.find(key);
    if (it == c.atlases.end()) {
        auto atlas = std::make_unique<GlyphAtlas>();
        // A failed build is stored as null, so it is not tried again on every call until the map
        // is cleared.
        if (!atlas->Build(style)) atlas.reset();
        it = c.atlases.emplace(key, std::move(atlas)).first;
    }
    return it->second.get();
}

const GlyphAtlas* GlyphAtlas::Built(const TextStyle& style) {
    Cache& c = C();
    if (c.epoch != Graphics::rendererEpoch() || !style.font) return nullptr;
    auto it = c.atlases.find(Key{style.font.get(), style.pixelSize, std::min(style.outline, 32)});
    return it == c.atlases.end() ? nullptr : it->second.get();
}

const GlyphAtlas* GlyphAtlas::Larger(const TextStyle& style) {
    Cache& c = C();
    if (c.epoch != Graphics::rendererEpoch() || !style.font) return nullptr;
    const GlyphAtlas* best = nullptr;
    for (const auto& [key, atlas] : c.atlases) {
        const auto& [font, px, outline] = key;
        if (!atlas || font != style.font.get() || px <= style.pixelSize) continue;
        // The outline scales with the size, give or take its rounding to whole pixels.
        if (std::abs(outline * style.pixelSize - std::min(style.outline, 32) * px) > px) continue;
        // At equal sizes the thinner outline stays, because keys order by outline last and the
        // comparison is strict.
        if (!best || px < best->size) best = atlas.get();
    }
    return best;
}

void GlyphAtlas::Clear() { C().atlases.clear(); }

bool GlyphAtlas::Build(const TextStyle& style) {
    TTF_Font* face = style.font->Face(style.pixelSize, 0);
    if (!face) return false;
    outlineWidth = std::min(style.outline, 32);
    size = style.pixelSize;
    lineHeight = TTF_FontHeight(face);
    std::vector<SDL_Surface*> fills;
    int widest = 1;
    for (char ch : kCharset) {
        SDL_Surface* s = RenderGlyph(face, ch);
        // Nulls are kept too, so that fills[i] still matches kCharset[i].
        fills.push_back(s);
        if (s) widest = std::max(widest, s->w);
        if (s) lineHeight = std::max(lineHeight, s->h);
    }
    // With a widest glyph of 12, a line height of 20 and an outline of 2, a cell is 18 x 26.
    const int cellW = widest + 2 * outlineWidth + 2 * kPad;
    const int cellH = lineHeight + 2 * outlineWidth + 2 * kPad;
    const int cells = static_cast<int>(kCharset.size()) * 2;
    const int rows = (cells + kColumns - 1) / kColumns;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cellW * kColumns, cellH * rows, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet) SDL_FillRect(sheet, nullptr, 0x00FFFFFFu);
    for (size_t i = 0; sheet && i < kCharset.size(); ++i) {
        Glyph& g = glyphs[static_cast<unsigned char>(kCharset[i])];
        SDL_Surface* fill = fills[i];
        int advance = 0;
        // A character without a picture still moves the pen by the font's own advance, or by 0 if
        // that is unknown.
        if (!fill && TTF_GlyphMetrics32(face, static_cast<Uint32>(kCharset[i]), nullptr, nullptr, nullptr,
                                        nullptr, &advance) != 0)
            advance = 0;
        g.advance = static_cast<float>(fill ? fill->w : advance);
        if (!fill) continue;
        // Outlines take even cells and fills the odd ones after them: i = 5 gives cells 10 and 11,
        // in row 1, columns 2 and 3.
        const int oc = static_cast<int>(2 * i), fc = oc + 1;
        const int ox = (oc % kColumns) * cellW + kPad, oy = (oc / kColumns) * cellH + kPad;
        const int fx = (fc % kColumns) * cellW + kPad, fy = (fc / kColumns) * cellH + kPad;
        Blit(fill, sheet, fx, fy);
        g.fill = {static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(fill->w),
                  static_cast<float>(fill->h)};
        if (outlineWidth > 0) {
            if (SDL_Surface* grown = DilateCoverage(fill, outlineWidth)) {
                Blit(grown, sheet, ox, oy);
                g.outline = {static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(grown->w),
                             static_cast<float>(grown->h)};
                SDL_FreeSurface(grown);
            }
        }
    }
    for (SDL_Surface* s : fills) SDL_FreeSurface(s);
    if (!sheet) return false;
    atlas = Texture::FromSurface(sheet);
    SDL_FreeSurface(sheet);
    return atlas != nullptr;
}

// The outline is added once per line, not per glyph: two advances of 10 with an outline of 2
// measure 24 wide. Pass only text that Covers accepts, since glyph() indexes a table of 128.
Vec2 GlyphAtlas::Measure(std::string_view text) const {
    float width = 0;
    for (char c : text) width += glyph(c).advance;
    return {width + 2.0f * static_cast<float>(outlineWidth),
            static_cast<float>(lineHeight + 2 * outlineWidth)};
}

}  // namespace engine
