#pragma once
#include "game/services/native/NativeAdTextField.h"

// The app's price, written only when the field has a label.
class Price_DisplayField : public NativeAdTextField {
  public:
    Price_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::PRICE) {}
};
