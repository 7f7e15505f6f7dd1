/*
 * Tests a quad's bounding box against the viewport in target pixels. Touching edges count, and a
 * rotated quad may pass while its box alone overlaps.
 */
#include "engine/render/RenderView.h"

namespace engine {

bool RenderView::Overlaps(const Vec2 c[4]) const {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    const Rect& v = pixelViewport;
    return x1 >= v.x && x0 <= v.xMax() && y1 >= v.y && y0 <= v.yMax();
}

}  // namespace engine
