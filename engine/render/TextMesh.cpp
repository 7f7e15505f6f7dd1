/*
 * Draws world text from a raster close to its size on screen. Each draw works out the em in
 * pixels, rounds it up to a step and describes the wanted raster as a text style. Unwrapped text
 * that the glyph atlas covers is drawn glyph by glyph; the rest uses a small cache of whole-text
 * rasters. Both paths place the text by its pivot, draw the outline before the fill and record the
 * drawn size.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/ArtCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {
// Raster sizes move in steps of 1/8 octave so zooming reuses them.
float Quantize(float px) { return std::exp2(std::ceil(std::log2(std::max(px, 1.0f)) * 8.0f - 1e-3f) / 8.0f); }

// The origin is the top-left corner in local units with y up, so the bottom edge is at origin.y -
// h. The scale is local units per texture pixel.
void DrawTexture(const AtlasRegion* t, const Affine2D& m, Vec2 origin, float scale, SDL_Color col) {
    if (!t) return;
    float w = static_cast<float>(t->width) * scale, h = static_cast<float>(t->height) * scale;
    Vec2 c[4] = {m.Apply({origin.x, origin.y}), m.Apply({origin.x + w, origin.y}),
                 m.Apply({origin.x + w, origin.y - h}), m.Apply({origin.x, origin.y - h})};
    Graphics::batch().DrawQuad(t->texture->sdl(), c, t->uv, col);
}

// One glyph region of the atlas, its top-left corner at origin (local units).
void DrawRegion(const Texture& t, const Rect& px, const Affine2D& m, Vec2 origin, float scale,
                SDL_Color col) {
    if (px.width <= 0) return;
    float w = px.width * scale, h = px.height * scale;
    Vec2 c[4] = {m.Apply({origin.x, origin.y}), m.Apply({origin.x + w, origin.y}),
                 m.Apply({origin.x + w, origin.y - h}), m.Apply({origin.x, origin.y - h})};
    // The region is in atlas pixels and the batch wants 0..1: x 64 on a texture 256 wide becomes
    // 0.25.
    const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    Graphics::batch().DrawQuad(t.sdl(), c, Rect{px.x / tw, px.y / th, px.width / tw, px.height / th}, col);
}
}  // namespace

// Copies only the settings. The rasters, their use stamps and the last size start fresh, so a copy
// builds its own on first draw and has the default number of slots.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o),
      text(o.text),
      font(o.font),
      fontSize(o.fontSize),
      color(o.color),
      outlineWidth(o.outlineWidth),
      outlineColor(o.outlineColor),
      alignment(o.alignment),
      wrapWidth(o.wrapWidth),
      pivot(o.pivot) {}

// A raster of the same text and style, only larger: what a zoom between prepared framings draws from.
bool LargerOf(const TextBlock& b, const std::string& value, const TextStyle& st) {
    const TextStyle& has = b.textStyle();
    // Outline and wrap widths are not compared exactly because they grow with the raster size;
    // only whether the text wraps has to agree.
    return !b.empty() && b.text() == value && has.font == st.font && has.align == st.align &&
           has.pixelSize > st.pixelSize && (has.wrapWidth > 0) == (st.wrapWidth > 0);
}

// Prefers the current raster, then an exact match, then the smallest larger one, and otherwise
// rebuilds the slot unused for longest.
TextBlock& TextMesh::BlockFor(const std::string& value, const TextStyle& st) {
    if (!blocks[current].Matches(value, st)) {
        constexpr size_t none = static_cast<size_t>(-1);
        size_t found = none, oldest = 0, larger = none;
        for (size_t i = 0; i < blocks.size() && found == none; ++i) {
            if (blocks[i].Matches(value, st)) found = i;
            if (lastUsed[i] < lastUsed[oldest]) oldest = i;
            if (LargerOf(blocks[i], value, st) &&
                (larger == none || blocks[i].textStyle().pixelSize < blocks[larger].textStyle().pixelSize))
                larger = i;
        }
        // While warming, a larger raster is not borrowed, so each prepared size gets a raster of
        // its own.
        if (found == none && larger != none && !ArtCache::warming()) found = larger;
        current = found != none ? found : oldest;
        if (found == none) blocks[current].Set(value, st);
    }
    lastUsed[current] = Graphics::frame() + 1;  // 0: never used
    return blocks[current];
}

// Only ever grows. New slots are stamped 0 and so are filled before used ones are replaced.
// Resizing may move the blocks, so references to them must not be held across this call.
void TextMesh::KeepRasters(int count) {
    if (count <= static_cast<int>(blocks.size())) return;
    blocks.resize(static_cast<size_t>(count));
    lastUsed.resize(static_cast<size_t>(count), 0);
}

void TextMesh::Draw(const RenderView& view) {
    if (text.empty() || color.a <= 0) return;
    Affine2D m = view.worldToPixel * transform()->localToWorld();
    float unitPx = m.ApplyVector({0, 1}).Length();  // pixels per local unit
    // With fontSize 20 the em is 2 units; at 50 pixels per unit that is 100 pixels, which Quantize
    // raises to about 107.6, giving a pixelSize of 108.
    float em = fontSize / 10.0f;
    float targetPx = em * unitPx;
    if (targetPx < 1.0f) return;
    float rasterPx = Quantize(targetPx);
    TextStyle st;
    st.font = font ? font : Font::Bold();
    st.pixelSize = static_cast<int>(std::lround(rasterPx));
    st.outline = static_cast<int>(std::lround(Mathf::Clamp(outlineWidth, 0.0f, 0.5f) * rasterPx));
    // The wrap width is converted through ems: 4 units at an em of 2 is 2 ems, or 215 raster
    // pixels at 107.6 each.
    st.wrapWidth = wrapWidth > 0 ? static_cast<int>(wrapWidth / em * rasterPx) : 0;
    st.align = alignment;
    if (st.wrapWidth == 0 && GlyphAtlas::Covers(text)) {
        // Between the sizes a scene prepared (a zoom), the next larger atlas serves.
        const GlyphAtlas* atlas = GlyphAtlas::Built(st);
        if (!atlas && !ArtCache::warming()) atlas = GlyphAtlas::Larger(st);
        if (!atlas) atlas = GlyphAtlas::For(st);
        // Dividing by the atlas's own pixel size keeps the text the same size on screen when a
        // larger atlas stands in.
        if (atlas) return DrawFromAtlas(*atlas, m, em / static_cast<float>(atlas->pixelSize()));
    }
    TextBlock& block = BlockFor(text, st);
    if (block.empty()) return;
    // Local units per raster pixel (a larger raster may serve).
    float scale = em / static_cast<float>(block.textStyle().pixelSize);
    Vec2 size = block.pixelSize() * scale;
    lastSize = size;
    // Moves the pivot point to the local origin: a 4x1 block with a centred pivot has its top-left
    // at (-2, 0.5).
    Vec2 topLeft{-pivot.x * size.x, (1 - pivot.y) * size.y};
    float o = static_cast<float>(block.outlineWidth()) * scale;
    // The outline's alpha is multiplied by the text's, so both fade together.
    if (block.outline())
        DrawTexture(block.outline(), m, topLeft, scale,
                    SpriteBatch::ToSdl(outlineColor * Color(1, 1, 1, color.a)));
    // The outline picture is larger by its width on each side, so the fill is moved in by o to sit
    // centred on it.
    DrawTexture(block.fill(), m, {topLeft.x + o, topLeft.y - o}, scale, SpriteBatch::ToSdl(color));
}

void TextMesh::DrawFromAtlas(const GlyphAtlas& atlas, const Affine2D& m, float scale) {
    Vec2 size = atlas.Measure(text) * scale;
    lastSize = size;
    Vec2 topLeft{-pivot.x * size.x, (1 - pivot.y) * size.y};
    const Texture& tex = atlas.texture();
    const float o = static_cast<float>(atlas.outline()) * scale;
    // All outlines are drawn before the first fill, so one glyph's outline cannot cover its
    // neighbour's fill. Both passes step by the same advances, which keeps them aligned.
    if (atlas.outline() > 0) {
        const SDL_Color oc = SpriteBatch::ToSdl(outlineColor * Color(1, 1, 1, color.a));
        float x = topLeft.x;
        for (char c : text) {
            DrawRegion(tex, atlas.glyph(c).outline, m, {x, topLeft.y}, scale, oc);
            x += atlas.glyph(c).advance * scale;
        }
    }
    const SDL_Color fc = SpriteBatch::ToSdl(color);
    float x = topLeft.x + o;
    for (char c : text) {
        DrawRegion(tex, atlas.glyph(c).fill, m, {x, topLeft.y - o}, scale, fc);
        x += atlas.glyph(c).advance * scale;
    }
}

}  // namespace engine
