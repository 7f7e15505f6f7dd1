/*
 * Works out whether the player must be asked for consent and whether ads may be requested. Update
 * waits the configured latency, then sets both statuses from the configuration and the stored
 * answer; RecordAnswer moves the status to OBTAINED. The answer lives in PlayerPrefs and the
 * statuses only in memory, so a run starts at UNKNOWN.
 */
#include "sdk/ConsentInformation.h"

#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
using Status = ConsentInformation::ConsentStatus;
using Privacy = ConsentInformation::PrivacyOptionsRequirementStatus;

struct ConsentState {
    Status status = Status::UNKNOWN;
    Privacy privacy = Privacy::UNKNOWN;
    bool updating = false;
};
ConsentState& State() {
    static ConsentState state;
    return state;
}
}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& request, Callback onUpdated) {
    // The debug setting can only add the requirement: NOT_EEA does not cancel formRequired.
    const bool debugEea =
        request.consentDebugSettings && request.consentDebugSettings->debugGeography == DebugGeography::EEA;
    State().updating = true;
    Scheduler::After(Sdk::Config().consent.latency, [cb = std::move(onUpdated), debugEea] {
        ConsentState& s = State();
        s.updating = false;
        const auto& knobs = Sdk::Config().consent;
        // Both error paths leave before the statuses change, so values from an earlier update stay
        // in force.
        if (!Sdk::Config().NetworkReachable()) return cb(FormError{ERROR_NETWORK, "Error making request."});
        if (knobs.updateError) return cb(FormError{ERROR_INTERNAL, "Internal error."});
        const bool required = knobs.formRequired || debugEea;
        // Presence of an answer is what counts, so a stored "declined" also gives OBTAINED.
        if (!required)
            s.status = Status::NOT_REQUIRED;
        else
            s.status = StoredAnswer() ? Status::OBTAINED : Status::REQUIRED;
        s.privacy = knobs.privacyOptionsRequired ? Privacy::REQUIRED : Privacy::NOT_REQUIRED;
        if (cb) cb(std::nullopt);
    });
}

ConsentInformation::ConsentStatus ConsentInformation::consentStatus() { return State().status; }

ConsentInformation::PrivacyOptionsRequirementStatus ConsentInformation::privacyOptionsRequirementStatus() {
    return State().privacy;
}

// True after a decline as well; false while UNKNOWN or REQUIRED.
bool ConsentInformation::CanRequestAds() {
    return State().status == Status::OBTAINED || State().status == Status::NOT_REQUIRED;
}

void ConsentInformation::Reset() {
    engine::PlayerPrefs::DeleteKey(ANSWER_KEY);
    State() = ConsentState{};
}

void ConsentInformation::RecordAnswer(bool accepted) {
    engine::PlayerPrefs::SetString(ANSWER_KEY, accepted ? "accepted" : "declined");
    engine::PlayerPrefs::Save();
    State().status = Status::OBTAINED;
}

std::optional<bool> ConsentInformation::StoredAnswer() {
    if (!engine::PlayerPrefs::HasKey(ANSWER_KEY)) return std::nullopt;
    return engine::PlayerPrefs::GetString(ANSWER_KEY) == "accepted";
}

// Keeps the stored answer, unlike Reset, so a later update can still find it.
void ConsentInformation::ResetState() { State() = ConsentState{}; }

}  // namespace sdk
