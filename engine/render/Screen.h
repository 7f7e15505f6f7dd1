#pragma once
#include "engine/core/Math.h"

namespace engine {

// The drawable output in pixels. Screen space has its origin at the bottom left with y up, as
// Camera, the canvas and pointer positions use; SDL pixels have y down.
class Screen {
  public:
    static int width();
    static int height();
    // Drawable pixels per window point (2 on a high-DPI display).
    static float dpiScale();
    static void SetSize(int w, int h, float dpiScale = 1.0f);

    // SDL window coordinates (points, y down) to screen pixels.
    static Vec2 FromWindowPoint(Vec2 windowPoint);
    // Screen pixels to SDL drawable pixels (y down), and back.
    static Vec2 ToPixel(Vec2 screenPoint);
    static Vec2 FromPixel(Vec2 pixel);
};

}  // namespace engine
