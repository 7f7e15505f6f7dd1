#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "game/services/native/NativeAdDisplayField.h"

// The advertisement's images, image k in imgs[k]; slots beyond the advertisement's images are hidden.
class Image_DisplayField : public NativeAdDisplayField {
  public:
    std::vector<engine::Handle<engine::GameObject>> imgs;
    // Size of each image in world units.
    engine::Vec2 size{1.91f, 1};

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;

    // Registers objects and logs "Image_DisplayField register completed taken/offered".
    static bool RegisterImages(sdk::NativeAd& nativeAd,
                               const std::vector<engine::Handle<engine::GameObject>>& objects);
};
