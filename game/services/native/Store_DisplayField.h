#pragma once
#include "game/services/native/NativeAdTextField.h"

// The store's name, written only when the field has a label.
class Store_DisplayField : public NativeAdTextField {
  public:
    Store_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::STORE) {}
};
