#pragma once
#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "game/services/native/NativeAdDisplayField.h"

// The app icon, fitted to size world units.
class Icon_DisplayField : public NativeAdDisplayField {
  public:
    engine::Handle<engine::GameObject> img;
    engine::Vec2 size{1, 1};

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;
};
