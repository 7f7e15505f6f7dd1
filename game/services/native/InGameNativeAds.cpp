/*
 * Passes show and hide to the view; without one, nothing happens.
 */
#include "game/services/native/InGameNativeAds.h"

void InGameNativeAds::ShowAds() const {
    if (UINativeAdView* v = uiNative.Get()) v->Show();
}

void InGameNativeAds::HideAds() const {
    if (UINativeAdView* v = uiNative.Get()) v->Hide();
}
