#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour without one) filling its rectangle. SLICED keeps the sprite's border at
// its size (rounded panels of any size); FILLED shows fillAmount of it, horizontally, vertically or
// radially.
class Image : public Graphic {
  public:
    enum class Type { SIMPLE, SLICED, FILLED };
    enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };
    // HORIZONTAL: 0 left, 1 right. VERTICAL: 0 bottom, 1 top. RADIAL_360: 0 bottom, 1 right, 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::SIMPLE;
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // SIMPLE: fit inside the rect, keeping the sprite's aspect
    bool envelopeAspect = false;  // SIMPLE: cover the rect keeping the aspect, cropping around the centre
    float pixelsPerUnitMultiplier = 1;  // SLICED: border in canvas units = sprite border / this

    float fillAmount() const { return fill; }
    void SetFillAmount(float v);
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    void SetNativeSize();

    void DrawUI(const UIDrawContext& ctx) override;

  private:
    static Rect CropCentre(const Rect& uv, float fx, float fy);
    Rect DrawRect() const;
    // The part of the rectangle a linear fill covers.
    Rect FilledPart(const Rect& full) const;
    void DrawFilled(SDL_Texture* tex, const Rect& r, const Rect& uv, const Affine2D& m, SDL_Color c) const;
    void DrawRadial(SDL_Texture* tex, const Rect& r, const Rect& uv, const Affine2D& m, SDL_Color c) const;
    float fill = 1;
};

}  // namespace engine
