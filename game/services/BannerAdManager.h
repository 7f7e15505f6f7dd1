#pragma once
#include <memory>
#include <string>

#include "sdk/BannerView.h"

// Keeps the ad network's one collapsible banner at the bottom of the screen; screens show and hide it
// through GameAds::ShowBanner. A plain object for the run, created on first use.
class BannerAdManager {
  public:
    static BannerAdManager* Instance();
    // Forgets the banner and the manager (tests, SDK reset).
    static void Reset();

    int tierIndex = 1;
    std::shared_ptr<sdk::BannerView> _bannerView;

    void LoadAd();
    void CreateBannerView();
    void DestroyBannerView();
    void ShowBannerView(bool value);
    void TurnOn();
    void TurnOff();
    void ButtonReCreate();

    const std::string& AdUnitId() const { return adUnitId; }
    // The banner's height on the 1080-wide canvas while it is on screen, else 0. Screens keep
    // UIKit::BANNER_HEIGHT free for it (the adaptive banner's largest height on a phone in portrait).
    static float VisibleHeightOnCanvas();
    // Width in density-independent points of a phone-sized screen in portrait.
    static constexpr int SCREEN_WIDTH_POINTS = 360;

  private:
    void Subscribe(sdk::BannerView& view);
    void Load(sdk::BannerView& view);
    std::string adUnitId;
};
