#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/VectorArt.h"

namespace engine {

// Rasterized vector art by art and pixel scale. Scales are kept in coarse steps so a zooming camera
// reuses rasters; a frame rasterizes at most `budget` new ones and otherwise borrows the closest
// raster of the same art. Rasters unused for a while are dropped.
class ArtCache {
  public:
    static std::shared_ptr<Texture> Get(const VectorArt& art, float scaleX, float scaleY);
    static void SetBudget(int perFrame);
    static void Clear();
    static size_t size();
    static int rasterizedThisFrame();
    // Drops rasters unused for `frames` frames.
    static void Trim(uint64_t frames = 600);
};

}  // namespace engine
