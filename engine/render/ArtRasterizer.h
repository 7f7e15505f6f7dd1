#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/VectorArt.h"

struct SDL_Surface;

namespace engine {

// Draws vector art with cairo into straight-alpha ARGB pixels (cairo's premultiplied
// values are divided back on the way out so texture blending keeps edges light).
class ArtRasterizer {
  public:
    // scale = output pixels per art unit on each axis. The caller frees the surface.
    static SDL_Surface* Rasterize(const VectorArt& art, float scaleX, float scaleY);
    // The pixel size the art gets at that scale (at least 1x1, at most 4096).
    static void PixelSize(const VectorArt& art, float scaleX, float scaleY, int& w, int& h);
};

}  // namespace engine
