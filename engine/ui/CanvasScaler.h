#pragma once
#include "engine/core/Math.h"

namespace engine {

// The canvas reference size for a screen: 1080 wide with the height following the screen when the
// screen is taller than 16:9, otherwise 1920 high with the width following. The canvas scales
// uniformly by screen / reference.
class CanvasScaler {
  public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    static Vec2 ReferenceSizeFor(Vec2 screen);
    static float ScaleFactorFor(Vec2 screen);
    // Canvas pixels (reference size, origin top left, y down, as scripts give them) to screen pixels.
    static Vec2 CanvasToScreen(Vec2 canvasTopLeft, Vec2 screen);
};

}  // namespace engine
