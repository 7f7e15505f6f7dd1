#pragma once
#include "engine/object/Handle.h"
#include "game/services/native/NativeAdDisplayField.h"

// The advertiser's name.
class Advertiser_DisplayField : public NativeAdDisplayField {
  public:
    // The object carrying the text; the field's own object when none is set.
    engine::Handle<engine::GameObject> label;

    bool Register(sdk::NativeAd& nativeAd) override;
    void OnUpdate(const sdk::NativeAd& nativeAd) override;
};
