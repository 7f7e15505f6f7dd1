/*
 * Picks BODY as the part its base class registers and writes.
 */
#pragma once
#include "game/services/native/NativeAdTextField.h"

// The advertisement's body text.
class Body_DisplayField : public NativeAdTextField {
  public:
    Body_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::BODY) {}
};
