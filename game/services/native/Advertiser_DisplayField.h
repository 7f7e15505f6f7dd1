/*
 * Fixes the part to ADVERTISER; the base class registers and writes it.
 */
#pragma once
#include "game/services/native/NativeAdTextField.h"

// The advertiser's name.
class Advertiser_DisplayField : public NativeAdTextField {
  public:
    Advertiser_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::ADVERTISER) {}
};
