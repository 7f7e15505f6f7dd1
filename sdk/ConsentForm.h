#pragma once
#include "sdk/ConsentInformation.h"

namespace sdk {

// The consent and privacy-options forms.
class ConsentForm {
  public:
    static void LoadAndShowConsentFormIfRequired(ConsentInformation::Callback onDone);
    static void ShowPrivacyOptionsForm(ConsentInformation::Callback onDone);
};

}  // namespace sdk
