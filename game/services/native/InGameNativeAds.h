#pragma once
#include "engine/object/Handle.h"
#include "game/services/native/TypeInGameNativeAds.h"
#include "game/services/native/UINativeAdView.h"

// An in-level native advertisement view and the slot shape it fits.
struct InGameNativeAds {
    TypeInGameNativeAds type = TypeInGameNativeAds::NONE;
    engine::Handle<UINativeAdView> uiNative;

    TypeInGameNativeAds Type() const { return type; }
    void ShowAds() const;
    void HideAds() const;
};
