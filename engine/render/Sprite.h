#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorArt.h"

struct SDL_Texture;

namespace engine {

// What a sprite renderer or an image shows: vector art (rasterized on demand at the scale in use) or a
// region of a texture. Sizes are in pixels of the source (art units for vector art).
class Sprite {
  public:
    static std::shared_ptr<Sprite> FromArt(std::shared_ptr<const VectorArt> art);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Rect pixelRect = {},
                                               float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    Vec2 size() const;
    float pixelsPerUnit() const;
    Vec2 pivot() const;
    // Nine-slice border: left, bottom, right, top in source pixels.
    const float* border() const;
    bool hasBorder() const;
    const VectorArt* art() const { return vector.get(); }

    // The texture and its UV rect (v down) for drawing at `scaleX/Y` output pixels per source pixel.
    bool Resolve(float scaleX, float scaleY, SDL_Texture*& texture, Rect& uv) const;

  private:
    std::shared_ptr<const VectorArt> vector;
    std::shared_ptr<Texture> texture;
    Rect region;
    float ppu = 100;
    Vec2 piv{0.5f, 0.5f};
    float slices[4] = {0, 0, 0, 0};
};

}  // namespace engine
