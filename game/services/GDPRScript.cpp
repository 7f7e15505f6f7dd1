/*
 * Requests the consent information, shows the consent form if one is required, and then starts the
 * advertisement SDKs. Each outcome reported to a live script, an error included, leads to
 * InitAdsNextFrame and from there to InitADS, where a flag lets the start happen once. The
 * callbacks hold a handle to the script, so if it is destroyed while a request is pending they do
 * nothing.
 */
#include "game/services/GDPRScript.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/services/GameAds.h"
#include "game/services/NativeAdManager.h"
#include "sdk/ConsentForm.h"
#include "sdk/MobileAds.h"

namespace {
using engine::Debug;
using sdk::ConsentInformation;

ConsentInformation::ConsentRequestParameters Request(bool test) {
    ConsentInformation::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // Test mode makes the listed devices count as being in the EEA, so the consent form can be
    // tried from anywhere.
    if (test) {
        request.consentDebugSettings = ConsentInformation::ConsentDebugSettings{
            ConsentInformation::DebugGeography::EEA,
            {"5F2C8A1E9B3D47C6A0E1F4B7D8C2A3E5", "A9B8C7D6E5F40312A1B2C3D4E5F60718",
             "0E1D2C3B4A5968778695A4B3C2D1E0F1", "7C6B5A49382716F5E4D3C2B1A0F9E8D7",
             "1A2B3C4D5E6F708192A3B4C5D6E7F809", "F0E1D2C3B4A596877869504132231405"}};
    }
    return request;
}
}  // namespace

void GDPRScript::Start() {
    Debug::Log("GDPRScript - CallGDPR");
    // Set before any advertisement is requested, because the handlers work with engine objects.
    sdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
    sdk::MobileAds::SetiOSAppPauseOnBackground(false);
    ConsentInformation::Update(Request(test), [self = engine::Handle<GDPRScript>(this)](const auto& error) {
        if (GDPRScript* s = self.Get()) s->OnConsentInfoUpdated(error);
    });
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<ConsentInformation::FormError>& consentError) {
    if (consentError) {
        Debug::LogError("GDPRScript - OnConsentInfoUpdated - consentError:" +
                        std::to_string(consentError->ErrorCode) + " - detail:" + consentError->Message +
                        " - " + std::to_string(static_cast<int>(ConsentInformation::consentStatus())));
        // Without consent information no form can be offered, so this goes straight to the start
        // of the SDKs.
        InitAdsNextFrame();
        return;
    }
    Debug::LogError("GDPRScript - OnConsentInfoUpdated - consentError:nothing");
    sdk::ConsentForm::LoadAndShowConsentFormIfRequired(
        [self = engine::Handle<GDPRScript>(this)](const auto& formError) {
            GDPRScript* s = self.Get();
            if (!s) return;
            // Scheduled before the error is looked at, so a form that failed to load or show does
            // not hold back the start.
            s->InitAdsNextFrame();
            if (formError) {
                Debug::LogError(
                    "GDPRScript - OnConsentInfoUpdated - LoadAndShowConsentFormIfRequired - formError:" +
                    formError->Message);
            }
        });
}

void GDPRScript::InitAdsNextFrame() {
    // A delay of the current frame's length, which moves the start out of the SDK's callback.
    engine::Tweens::DelayedCall(
        engine::Time::deltaTime(),
        [self = engine::Handle<GDPRScript>(this)] {
            if (GDPRScript* s = self.Get()) s->InitADS();
        },
        true)
        .SetTarget(this);
}

void GDPRScript::InitADS() {
    // Set before the SDKs start, so a repeated or nested call returns here and GameAds::Init does
    // not connect its handlers twice.
    if (ShowGDPRPopupDone) return;
    ShowGDPRPopupDone = true;
    if (GameAds* ads = GameAds::Instance()) ads->Init();
    // A supplied function replaces the native manager's Init; the two are not both run.
    if (initNativeAds)
        initNativeAds();
    else if (NativeAdManager* native = NativeAdManager::Instance())
        native->Init();
}
