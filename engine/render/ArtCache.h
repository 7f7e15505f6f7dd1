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

// Rasterized vector art by art and pixel scale. Art drawn at the pixel size of a raster it has (within a
// pixel) draws from it, 1:1 where SDL can: preparing a scene (warming) rasterizes each piece at the size
// each framing draws it, new art and art settled at a size get a raster of that size too. Between the
// sizes it has (a zoom, an effect) art draws from the next larger of them; otherwise scales are kept in
// coarse steps so a zooming camera reuses rasters; a frame rasterizes at most `budget` new ones and
// otherwise borrows the closest raster of the same art. Rasters are packed into shared atlas pages with
// their edges repeated into the padding, so the art of a scene draws in few calls and filters as it would
// on its own texture. Rasters unused for a while are dropped; a page goes when its last raster does.
class ArtCache {
  public:
    static ArtRaster Get(const VectorArt& art, float scaleX, float scaleY);
    static void SetBudget(int perFrame);
    // While on, every raster asked for is made at the size asked: no budget, nothing borrowed (preparing
    // a scene).
    static void SetWarming(bool on);
    static bool warming();
    // While on, every raster made on demand (not while warming) is logged with its art and pixel size:
    // what a scene's preparation missed.
    static void SetLogging(bool on);
    // Off: every raster gets a texture of its own, as before atlases (comparisons, debugging).
    static void SetAtlas(bool enabled);
    static void Clear();
    static size_t size();
    // Rasters kept of one piece of art.
    static size_t rasters(const VectorArt& art);
    // Pixels of every raster held (4 bytes each on their pages).
    static size_t pixels();
    // Atlas pages in use (shared with texts).
    static size_t pages();
    static int rasterizedThisFrame();
    // Drops rasters unused for `frames` frames (half a minute at 60 fps by default: an effect that plays
    // now and then keeps its rasters).
    static void Trim(uint64_t frames = 1800);
    // Drops the art's rasters that no frame drawn after this call uses (a screen that is gone: its large
    // pictures are not kept for a return that may never come). Rasters something else still draws stay;
    // drawn again later, the art is rasterized again.
    static void Release(const VectorArt& art);
};

}  // namespace engine
