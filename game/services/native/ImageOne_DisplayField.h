#pragma once
#include <vector>

#include "engine/object/Handle.h"
#include "game/services/native/NativeAdDisplayField.h"

// The first image at height world units, as wide as its aspect allows up to percentMax heights.
class ImageOne_DisplayField : public NativeAdDisplayField {
  public:
    engine::Handle<engine::GameObject> img;
    std::vector<engine::Handle<engine::GameObject>> lstImage;
    float percentMax = 4;
    float height = 1;

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;
    // Horizontal scale for an image of width x height pixels.
    float WidthScale(float width, float imageHeight) const;
};
