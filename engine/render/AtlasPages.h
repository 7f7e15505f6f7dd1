#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// A picture on a texture: a place on a shared atlas page, or a whole texture of its own.
struct AtlasRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  // v down
    int width = 0, height = 0;
};

// The shared atlas pages rasters and texts are packed into, so a screen draws in a few calls. Each place
// has its edges repeated into the padding around it, so it filters as it would on a texture of its own.
// A place is given back when the last copy of its region goes; an empty page is dropped.
class AtlasPages {
  public:
    // An ARGB8888 surface on a page, or on its own texture when large or when `shared` is false. Null
    // without a renderer. The caller keeps the surface.
    static std::shared_ptr<const AtlasRegion> Upload(SDL_Surface* surface, bool shared = true);
    static void Clear();
    static size_t pages();
    // Share of the pages' pixels given out to rasters, over every page (0 with none).
    static float usage();

    static constexpr int PAGE_SIZE = 2048;
    static constexpr int OVERFLOW_PAGE_SIZE = 1024;
    static constexpr int MAX_PACKED = 512;  // larger pictures get a texture of their own
    static constexpr int PADDING = 2;
};

}  // namespace engine
