/*
 * Sizes the canvas for a screen, then takes one scale factor from the widths and uses it for both
 * axes.
 */
#include "engine/ui/CanvasScaler.h"

namespace engine {

Vec2 CanvasScaler::ReferenceSizeFor(Vec2 s) {
    if (s.x <= 0 || s.y <= 0) return {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    if (s.y / s.x > 1.7777778f) return {REFERENCE_WIDTH, s.y * REFERENCE_WIDTH / s.x};
    // A 1920x1080 screen gives about 3413x1920, so the factor is 0.5625.
    return {s.x * REFERENCE_HEIGHT / s.y, REFERENCE_HEIGHT};
}

float CanvasScaler::ScaleFactorFor(Vec2 s) {
    Vec2 ref = ReferenceSizeFor(s);
    return s.x > 0 ? s.x / ref.x : 1.0f;
}

Vec2 CanvasScaler::CanvasToScreen(Vec2 c, Vec2 screen) {
    float k = ScaleFactorFor(screen);
    return {c.x * k, screen.y - c.y * k};
}

}  // namespace engine
