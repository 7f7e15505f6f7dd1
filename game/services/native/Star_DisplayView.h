#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "game/services/native/NativeAdDisplayField.h"

// The star rating as the fill of five stars: rating / 5, the rating clamped to [0, 5].
class Star_DisplayView : public NativeAdDisplayField {
  public:
    static constexpr double maxStar = 5.0;

    engine::Handle<engine::GameObject> img;
    engine::Vec2 size{2.5f, 0.5f};
    float fill = 0;

    static float FillFor(double rating);
    // Five stars, the first fill x 5 of them gold (a partial star cut at its share).
    static std::shared_ptr<engine::Sprite> StarsArt(float fill);

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;
};
