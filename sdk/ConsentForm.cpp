/*
 * Opens the dialog when the consent state calls for it, records the player's answer and reports to
 * the caller through Later, which queues the callback on the scheduler with no delay.
 */
#include "sdk/ConsentForm.h"

#include <utility>

#include "sdk/ConsentDialog.h"
#include "sdk/Scheduler.h"

namespace sdk {

namespace {
using Status = ConsentInformation::ConsentStatus;
using Privacy = ConsentInformation::PrivacyOptionsRequirementStatus;

void Later(ConsentInformation::Callback cb, std::optional<ConsentInformation::FormError> error) {
    Scheduler::After(0, [cb = std::move(cb), error] {
        if (cb) cb(error);
    });
}
}  // namespace

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentInformation::Callback onDone) {
    // UNKNOWN passes here too, so without a successful update no form opens and the callback still
    // gets no error.
    if (ConsentInformation::consentStatus() != Status::REQUIRED)
        return Later(std::move(onDone), std::nullopt);
    ConsentDialog::Open(ConsentDialog::Kind::CONSENT, [cb = std::move(onDone)](bool accepted) {
        // Recording comes first, so the callback already finds the status OBTAINED; declining is
        // an answer, not an error.
        ConsentInformation::RecordAnswer(accepted);
        Later(cb, std::nullopt);
    });
}

void ConsentForm::ShowPrivacyOptionsForm(ConsentInformation::Callback onDone) {
    if (ConsentInformation::privacyOptionsRequirementStatus() != Privacy::REQUIRED) {
        return Later(std::move(onDone),
                     ConsentInformation::FormError{ConsentInformation::ERROR_INVALID_OPERATION,
                                                   "Privacy options form is not required."});
    }
    ConsentDialog::Open(ConsentDialog::Kind::PRIVACY_OPTIONS, [cb = std::move(onDone)](bool accepted) {
        ConsentInformation::RecordAnswer(accepted);
        Later(cb, std::nullopt);
    });
}

}  // namespace sdk
