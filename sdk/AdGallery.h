#pragma once

namespace sdk {

// Scenes that show the stand-ins' overlays for screenshots: "ads" (an interstitial), "ads_rewarded"
// (a rewarded advertisement) and "ads_consent" (the consent dialog), each over a plain backdrop.
class AdGallery {
  public:
    static void Register();
};

}  // namespace sdk
