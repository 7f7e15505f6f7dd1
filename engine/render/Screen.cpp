/*
 * Stores the output size and converts between window points, SDL pixels (y down) and screen pixels
 * (y up).
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct Size {
    int w = 1080, h = 1920;
    float dpi = 1.0f;
};
Size& S() {
    static Size s;
    return s;
}
}  // namespace

int Screen::width() { return S().w; }
int Screen::height() { return S().h; }
float Screen::dpiScale() { return S().dpi; }

void Screen::SetSize(int w, int h, float dpiScale) {
    S().w = w > 0 ? w : 1;
    S().h = h > 0 ? h : 1;
    S().dpi = dpiScale > 0 ? dpiScale : 1.0f;
}

// Scales before flipping: at height 1920 and scale 2, window point (100, 50) becomes pixel (200,
// 100), then screen point (200, 1820).
Vec2 Screen::FromWindowPoint(Vec2 windowPoint) { return FromPixel(windowPoint * S().dpi); }
Vec2 Screen::ToPixel(Vec2 p) { return {p.x, static_cast<float>(S().h) - p.y}; }
Vec2 Screen::FromPixel(Vec2 p) { return {p.x, static_cast<float>(S().h) - p.y}; }

}  // namespace engine
