#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorArt.h"

namespace engine {

// One raster of a piece of art: a region of a shared atlas page (or a texture of its own when large).
struct ArtRaster {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  // v down
    int width = 0, height = 0;
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const ArtRaster&) const = default;
};

// Rasterized vector art by art and pixel scale. Scales are kept in coarse steps so a zooming camera
// reuses rasters; a frame rasterizes at most `budget` new ones and otherwise borrows the closest
// raster of the same art. Rasters are packed into shared atlas pages with their edges repeated into
// the padding, so the art of a scene draws in few calls and filters as it would on its own texture.
// Rasters unused for a while are dropped; a page goes when its last raster does.
class ArtCache {
  public:
    static ArtRaster Get(const VectorArt& art, float scaleX, float scaleY);
    static void SetBudget(int perFrame);
    // Off: every raster gets a texture of its own, as before atlases (comparisons, debugging).
    static void SetAtlas(bool enabled);
    static void Clear();
    static size_t size();
    static size_t pages();
    static int rasterizedThisFrame();
    // Drops rasters unused for `frames` frames.
    static void Trim(uint64_t frames = 600);

    static constexpr int PAGE_SIZE = 2048;
    static constexpr int MAX_PACKED = 512;  // larger rasters get a texture of their own
    static constexpr int PADDING = 2;
};

}  // namespace engine
