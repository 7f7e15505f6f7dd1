/*
 * Passes CALL_TO_ACTION to the base class, which registers and writes that part.
 */
#pragma once
#include "game/services/native/NativeAdTextField.h"

// The call-to-action button's text.
class CallToAction_DisplayField : public NativeAdTextField {
  public:
    CallToAction_DisplayField() : NativeAdTextField(sdk::NativeAd::Part::CALL_TO_ACTION) {}
};
