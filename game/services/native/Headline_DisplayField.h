/*
 * Selects HEADLINE, the part NativeAdTextField then registers and writes out.
 */
#pragma once
#include "game/services/native/NativeAdTextField.h"

// The advertisement's headline.
class Headline_DisplayField : public NativeAdTextField {
  public:
    Headline_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::HEADLINE) {}
};
