#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// Stand-in for the consent module's information: request an update, then read what is required.
// The player's answer is kept in the stored settings, so the form is not asked again.
class ConsentInformation {
  public:
    enum class ConsentStatus { UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2, OBTAINED = 3 };
    enum class PrivacyOptionsRequirementStatus { UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2 };
    enum class DebugGeography { DISABLED = 0, EEA = 1, NOT_EEA = 2 };

    struct FormError {
        int ErrorCode = 0;
        std::string Message;
    };
    struct ConsentDebugSettings {
        DebugGeography debugGeography = DebugGeography::DISABLED;
        std::vector<std::string> testDeviceHashedIds;
    };
    struct ConsentRequestParameters {
        bool tagForUnderAgeOfConsent = false;
        std::optional<ConsentDebugSettings> consentDebugSettings;
    };
    using Callback = std::function<void(const std::optional<FormError>&)>;

    static constexpr int ERROR_INTERNAL = 1;
    static constexpr int ERROR_NETWORK = 2;
    static constexpr int ERROR_INVALID_OPERATION = 3;

    static void Update(const ConsentRequestParameters& request, Callback onUpdated);
    static ConsentStatus consentStatus();
    static PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus();
    static bool CanRequestAds();
    // Forgets the stored answer (the next update asks again).
    static void Reset();

    // Used by the form: the player answered.
    static void RecordAnswer(bool accepted);
    static std::optional<bool> StoredAnswer();

    static void ResetState();

    static constexpr const char* ANSWER_KEY = "sdk_consent_answer";
};

}  // namespace sdk
