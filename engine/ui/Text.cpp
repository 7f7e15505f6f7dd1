/*
 * Fits, places and draws a label through a TextBlock. DrawUI converts canvas units to raster
 * pixels, lets FittedStyle shrink the style if best fit is on, hands text and style to the block,
 * and then places its outline and fill quads in the rectangle by alignment. Block sizes are in
 * pixels until they are scaled back by 1 / canvasScale. laidOut, shownSize and overflows describe
 * the last layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
TextAlign HorizontalOf(TextAnchor a) {
    int col = static_cast<int>(a) % 3;
    return col == 0 ? TextAlign::LEFT : (col == 1 ? TextAlign::CENTER : TextAlign::RIGHT);
}

// topLeft is in local space with y up, so the lower corners subtract the height.
void Quad(const AtlasRegion* t, const Affine2D& m, Vec2 topLeft, float unitsPerPixel, SDL_Color c) {
    if (!t) return;
    float w = static_cast<float>(t->width) * unitsPerPixel, h = static_cast<float>(t->height) * unitsPerPixel;
    Vec2 q[4] = {m.Apply(topLeft), m.Apply({topLeft.x + w, topLeft.y}),
                 m.Apply({topLeft.x + w, topLeft.y - h}), m.Apply({topLeft.x, topLeft.y - h})};
    Graphics::batch().DrawQuad(t->texture->sdl(), q, t->uv, c);
}
}  // namespace

Text::Text(const Text& o)
    : Graphic(o),
      font(o.font),
      fontSize(o.fontSize),
      alignment(o.alignment),
      wrap(o.wrap),
      outlineWidth(o.outlineWidth),
      outlineColor(o.outlineColor),
      resizeTextForBestFit(o.resizeTextForBestFit),
      resizeTextMinSize(o.resizeTextMinSize),
      content(o.content) {}

namespace {
bool FitsBox(Vec2 size, float boxW, float boxH) { return size.x <= boxW + 1 && size.y <= boxH + 1; }

// The outline shrinks with the size: 4 at 40 pixels becomes 2 at 20.
TextStyle AtPixelSize(TextStyle st, int px, int fullPx) {
    if (px == fullPx) return st;
    st.outline = static_cast<int>(
        std::lround(static_cast<float>(st.outline) * static_cast<float>(px) / static_cast<float>(fullPx)));
    st.pixelSize = px;
    return st;
}
}  // namespace

// The largest pixel size whose text fits the box; measured without textures and kept while nothing changes.
TextStyle Text::FittedStyle(const TextStyle& full, float boxW, float boxH, float k) {
    // Whole-pixel box sizes keep small fractional changes from causing a new search.
    FitKey key{content, full, static_cast<int>(boxW), static_cast<int>(boxH)};
    if (key == fitKey) return fitStyle;
    int hi = full.pixelSize;
    int lo = std::min(hi, std::max(1, static_cast<int>(std::lround(resizeTextMinSize * k))));
    auto fits = [&](int px) {
        return FitsBox(TextBlock::Measure(content, AtPixelSize(full, px, hi)), boxW, boxH);
    };
    int best = lo;
    if (fits(hi)) {
        best = hi;
    } else {
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. With lo
        // 10, hi 40 and 27 the largest fit, it tries 24, 32, 28, 26 and 27. If nothing fits, best
        // stays at lo and the text overflows.
        int a = lo, b = hi - 1;
        while (a <= b) {
            int mid = (a + b) / 2;
            if (fits(mid)) {
                best = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
    }
    fitKey = std::move(key);
    fitStyle = AtPixelSize(full, best, hi);
    return fitStyle;
}

void Text::DrawUI(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    Color col = DrawColor(ctx.alpha);
    // Reset before the early return so that hidden text does not report an old overflow.
    overflows = false;
    if (!rt || content.empty() || col.a <= 0) return;
    Rect r = rt->rect();
    float k = ctx.canvasScale;
    TextStyle st;
    st.font = font ? font : Font::Default();
    st.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * k)));
    st.outline = static_cast<int>(std::lround(outlineWidth * k));
    // The outline grows the block on both sides: wrap so that the outlined text still fits the width.
    st.wrapWidth = wrap ? std::max(1, static_cast<int>(r.width * k) - 2 * std::min(st.outline, 32)) : 0;
    st.align = HorizontalOf(alignment);
    if (resizeTextForBestFit) st = FittedStyle(st, r.width * k, r.height * k, k);
    block.Set(content, st);
    if (block.empty()) return;
    float upp = 1.0f / k;  // canvas units per raster pixel
    Vec2 size = block.pixelSize() * upp;
    laidOut = size;
    shownSize = static_cast<float>(st.pixelSize) * upp;
    overflows = !FitsBox(block.pixelSize(), r.width * k, r.height * k);
    // Anchors run in rows of three, so MIDDLE_RIGHT, value 5, is row 1, column 2.
    int row = static_cast<int>(alignment) / 3, colIdx = static_cast<int>(alignment) % 3;
    float x = colIdx == 0 ? r.x : (colIdx == 1 ? r.x + (r.width - size.x) * 0.5f : r.xMax() - size.x);
    // y is the block's top edge: text 40 high centred in 0..100 gets 70 and spans 30..70.
    float y = row == 0 ? r.yMax() : (row == 1 ? r.y + (r.height + size.y) * 0.5f : r.y + size.y);
    Affine2D m = ctx.worldToPixel * transform()->localToWorld();
    float o = static_cast<float>(block.outlineWidth()) * upp;
    if (block.outline()) {
        Color oc = outlineColor;
        oc.a *= col.a;
        Quad(block.outline(), m, {x, y}, upp, SpriteBatch::ToSdl(oc));
    }
    // The fill goes last, on top, shifted in by the outline width so that it lines up with the
    // larger outline image.
    Quad(block.fill(), m, {x + o, y - o}, upp, SpriteBatch::ToSdl(col));
}

}  // namespace engine
