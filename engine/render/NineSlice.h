#pragma once
#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

// Emits a stretched rectangle as nine quads so the border keeps its size (rounded panels).
class NineSlice {
  public:
    // rect: local rectangle (y up); border in local units (left, bottom, right, top); uvBorder as
    // fractions of the texture (same order); m maps local to target pixels.
    static void Draw(SDL_Texture* texture, const Rect& rect, const float border[4], const float uvBorder[4],
                     const Rect& uv, const Affine2D& m, SDL_Color color, bool flipX = false);
};

}  // namespace engine
