#include "engine/ui/Text.h"

#include <cmath>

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

void Quad(const Texture* t, const Affine2D& m, Vec2 topLeft, float unitsPerPixel, SDL_Color c) {
    if (!t) return;
    float w = t->width() * unitsPerPixel, h = t->height() * unitsPerPixel;
    Vec2 q[4] = {m.Apply(topLeft), m.Apply({topLeft.x + w, topLeft.y}),
                 m.Apply({topLeft.x + w, topLeft.y - h}), m.Apply({topLeft.x, topLeft.y - h})};
    Graphics::batch().DrawQuad(t->sdl(), q, Rect{0, 0, 1, 1}, c);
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
      content(o.content) {}

void Text::DrawUI(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    Color col = DrawColor(ctx.alpha);
    if (!rt || content.empty() || col.a <= 0) return;
    Rect r = rt->rect();
    float k = ctx.canvasScale;
    TextStyle st;
    st.font = font ? font : Font::Default();
    st.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * k)));
    st.outline = static_cast<int>(std::lround(outlineWidth * k));
    st.wrapWidth = wrap ? std::max(1, static_cast<int>(r.width * k)) : 0;
    st.align = HorizontalOf(alignment);
    block.Set(content, st);
    if (block.empty()) return;
    float upp = 1.0f / k;  // canvas units per raster pixel
    Vec2 size = block.pixelSize() * upp;
    laidOut = size;
    int row = static_cast<int>(alignment) / 3, colIdx = static_cast<int>(alignment) % 3;
    float x = colIdx == 0 ? r.x : (colIdx == 1 ? r.x + (r.width - size.x) * 0.5f : r.xMax() - size.x);
    float y = row == 0 ? r.yMax() : (row == 1 ? r.y + (r.height + size.y) * 0.5f : r.y + size.y);
    Affine2D m = ctx.worldToPixel * transform()->localToWorld();
    float o = block.outlineWidth() * upp;
    if (block.outline()) {
        Color oc = outlineColor;
        oc.a *= col.a;
        Quad(block.outline(), m, {x, y}, upp, SpriteBatch::ToSdl(oc));
    }
    Quad(block.fill(), m, {x + o, y - o}, upp, SpriteBatch::ToSdl(col));
}

}  // namespace engine
