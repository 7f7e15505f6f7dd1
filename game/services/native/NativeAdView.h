#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "sdk/NativeAd.h"

// A view that shows native advertisements.
class NativeAdView : public engine::Behaviour {
  public:
    virtual void Show(std::shared_ptr<sdk::NativeAd> nativeAd) = 0;
    virtual void Hide() = 0;
};
