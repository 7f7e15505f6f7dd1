#pragma once
#include <functional>
#include <optional>

#include "engine/object/Component.h"
#include "sdk/ConsentInformation.h"

// Asks for advertising consent once before the first frame, then starts the advertisement SDKs
// whatever the answer.
class GDPRScript : public engine::Behaviour {
  public:
    bool ShowGDPRPopupDone = false;
    bool test = false;
    // What starts the ad network; empty: the native-advertisement manager's Init.
    std::function<void()> initNativeAds;

    void Start() override;
    void InitADS();

  private:
    void OnConsentInfoUpdated(const std::optional<sdk::ConsentInformation::FormError>& consentError);
    void InitAdsNextFrame();
};
