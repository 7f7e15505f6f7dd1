#pragma once
#include "engine/core/Math.h"

namespace engine {

// How a camera maps the world onto its target while renderers draw.
struct RenderView {
    Affine2D worldToPixel;  // world (y up) to target pixels (y down)
    float pixelsPerUnit = 100;
    Rect pixelViewport;  // in target pixels
    int cullingMask = -1;

    bool Overlaps(const Vec2 corners[4]) const;
};

}  // namespace engine
