/*
 * Follows consent from the update request through the form and its dialog to the stored answer.
 * Update sets the consent and privacy statuses, the form calls consult them to decide whether a
 * dialog opens, and Accept or Decline stores the answer and completes the form. Callbacks are
 * given time to arrive by ticking, and the tests then read the status and the answer. Update must
 * therefore come before a form is asked for.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/PlayerPrefs.h"
#include "sdk/ConsentDialog.h"
#include "sdk/ConsentForm.h"
#include "sdk/ConsentInformation.h"
#include "tests/sdk/SdkTest.h"

using sdk::ConsentDialog;
using sdk::ConsentForm;
using sdk::ConsentInformation;
using Status = ConsentInformation::ConsentStatus;
using Privacy = ConsentInformation::PrivacyOptionsRequirementStatus;

namespace {
class ConsentTest : public SdkTest {
  protected:
    // Runs an update and returns its error, if any.
    std::optional<ConsentInformation::FormError> Update(
        ConsentInformation::ConsentRequestParameters request = {}) {
        // An update that did not answer would leave the error empty and look like a success, so
        // the arrival of the answer is checked separately. The callback writes to locals and has
        // to run within the tick of one second.
        bool answered = false;
        std::optional<ConsentInformation::FormError> error;
        ConsentInformation::Update(request, [&](const auto& e) {
            answered = true;
            error = e;
        });
        Tick(1);
        EXPECT_TRUE(answered);
        return error;
    }
};
}  // namespace

TEST_F(ConsentTest, UpdateFailsWhenConfiguredOrOffline) {
    Knobs().consent.updateError = true;
    auto error = Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode, ConsentInformation::ERROR_INTERNAL);
    // The configured error is cleared so that the second failure can come from the missing network
    // alone.
    Knobs().consent.updateError = false;
    Knobs().network = "none";
    error = Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode, ConsentInformation::ERROR_NETWORK);
    // Two failed updates must leave the status as it was before the first.
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::UNKNOWN);
}

TEST_F(ConsentTest, FormIsSkippedWhenNotRequired) {
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::NOT_REQUIRED);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    bool done = false;
    // The flag turns true only when the callback runs without an error, so one check covers both.
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const auto& e) { done = !e; });
    Tick(0.05);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ConsentDialog::IsOpen());
}

TEST_F(ConsentTest, RequiredFormWaitsForAnAnswerThenIsNotAskedAgain) {
    Knobs().consent.formRequired = true;
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::REQUIRED);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    bool done = false;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const auto& e) { done = !e; });
    // Five seconds pass without an answer: the dialog must stay open and the callback must wait
    // for it.
    Tick(5);
    ASSERT_TRUE(ConsentDialog::IsOpen());
    EXPECT_EQ(ConsentDialog::kind(), ConsentDialog::Kind::CONSENT);
    EXPECT_FALSE(done);
    ConsentDialog::Decline();
    Tick(0.05);
    EXPECT_TRUE(done);
    // OBTAINED means that the user has answered, not agreed: it follows a decline too.
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::OBTAINED);
    EXPECT_EQ(ConsentInformation::StoredAnswer(), false);

    // Next start: the stored answer stands.
    sdk::Sdk::Reset();
    engine::PlayerPrefs::Reload();
    Knobs().consent.formRequired = true;
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::OBTAINED);
}

TEST_F(ConsentTest, DebugGeographyOfTheTestRequestRequiresTheForm) {
    ConsentInformation::ConsentRequestParameters request;
    // The formRequired knob is not touched in this test, so the debug geography by itself must
    // lead to REQUIRED.
    request.consentDebugSettings =
        ConsentInformation::ConsentDebugSettings{ConsentInformation::DebugGeography::EEA, {}};
    EXPECT_FALSE(Update(request));
    EXPECT_EQ(ConsentInformation::consentStatus(), Status::REQUIRED);
}

TEST_F(ConsentTest, PrivacyOptionsFormOnlyWhenRequired) {
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::privacyOptionsRequirementStatus(), Privacy::NOT_REQUIRED);
    std::optional<ConsentInformation::FormError> error;
    ConsentForm::ShowPrivacyOptionsForm([&](const auto& e) { error = e; });
    Tick(0.05);
    // Asking for the form when it is not required is reported through the callback as an invalid
    // operation.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode, ConsentInformation::ERROR_INVALID_OPERATION);

    Knobs().consent.privacyOptionsRequired = true;
    // The status is refreshed by a second update after the knob has changed.
    EXPECT_FALSE(Update());
    EXPECT_EQ(ConsentInformation::privacyOptionsRequirementStatus(), Privacy::REQUIRED);
    bool done = false;
    ConsentForm::ShowPrivacyOptionsForm([&](const auto& e) { done = !e; });
    // No tick comes before this check, so the dialog has to open within the call. The tick after
    // Accept is for the callback.
    ASSERT_TRUE(ConsentDialog::IsOpen());
    EXPECT_EQ(ConsentDialog::kind(), ConsentDialog::Kind::PRIVACY_OPTIONS);
    ConsentDialog::Accept();
    Tick(0.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(ConsentInformation::StoredAnswer(), true);
}

TEST_F(ConsentTest, VirtualTimeAcceptsAnOpenDialogAfterItsDelay) {
    sdk::Sdk::Init({7, true, true});
    sdk::Sdk::Reset();
    Knobs().consent.formRequired = true;
    Knobs().autoAnswerDelay = 2;
    EXPECT_FALSE(Update());
    ConsentForm::LoadAndShowConsentFormIfRequired(nullptr);
    // The delay of 2 s runs from the opening of the dialog, after the update's own second. At 1.5
    // s it is still open; at 2.5 s it has been accepted. The form was given no callback, which
    // must not stop the answer from being stored.
    Tick(1.5);
    EXPECT_TRUE(ConsentDialog::IsOpen());
    Tick(1);
    EXPECT_FALSE(ConsentDialog::IsOpen());
    EXPECT_EQ(ConsentInformation::StoredAnswer(), true);
}
