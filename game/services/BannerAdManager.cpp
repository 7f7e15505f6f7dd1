/*
 * Owns a single banner view and passes load, show and hide requests on to it. LoadAd creates the
 * view on first need and leaves it hidden, so it appears only after a later ShowBannerView or
 * TurnOn. ButtonReCreate instead replaces the view with one of fixed size and shows it right away.
 * A new view needs Subscribe before its events are logged and its revenue reported, and both
 * creation paths do this.
 */
#include "game/services/BannerAdManager.h"

#include <memory>

#include "engine/log/Debug.h"
#include "game/services/AdUnitIds.h"
#include "game/services/GameAttribution.h"
#include "sdk/AdOverlay.h"

namespace {
using engine::Debug;

std::unique_ptr<BannerAdManager>& Slot() {
    static std::unique_ptr<BannerAdManager> slot;
    return slot;
}

sdk::AdRequest CollapsibleRequest() { return sdk::AdRequest{{{"collapsible", "bottom"}}}; }
}  // namespace

BannerAdManager* BannerAdManager::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<BannerAdManager>();
        // The unit id must be in place before the first view is created, since Create takes it
        // from here.
        Slot()->adUnitId = AdUnitIds::Banner();
    }
    return Slot().get();
}

void BannerAdManager::Reset() {
    // The view is shared, so dropping this pointer alone might not end it; Destroy is called
    // explicitly first.
    if (Slot() && Slot()->_bannerView) Slot()->_bannerView->Destroy();
    Slot().reset();
}

float BannerAdManager::VisibleHeightOnCanvas() {
    // Asks the SDK which banner is visible instead of this manager, so measuring does not create a
    // manager.
    const sdk::BannerView* banner = sdk::BannerView::VisibleBanner();
    return banner ? static_cast<float>(sdk::AdOverlay::BannerCanvasHeight(*banner)) : 0.0f;
}

void BannerAdManager::LoadAd() {
    // An existing view is reused, so its subscriptions stay single and only the content is
    // requested again.
    if (!_bannerView) CreateBannerView();
    Load(*_bannerView);
    // Loading must not put the banner on a screen that has not asked for it.
    _bannerView->Hide();
    Debug::Log("Loading banner ad.");
}

void BannerAdManager::Load(sdk::BannerView& view) { view.LoadAd(CollapsibleRequest()); }

void BannerAdManager::CreateBannerView() {
    Debug::Log("Creating banner view");
    // The old view is destroyed first, or two banners could exist with only the newer one
    // reachable from here.
    if (_bannerView) DestroyBannerView();
    _bannerView =
        sdk::BannerView::Create(adUnitId, sdk::BannerView::AdSize::AnchoredAdaptive(SCREEN_WIDTH_POINTS));
    Subscribe(*_bannerView);
}

void BannerAdManager::Subscribe(sdk::BannerView& view) {
    // The view owns its notifications and dies with them; the manager lives for the run.
    view.OnBannerAdLoaded.Connect(
        [] { Debug::Log("Banner view loaded an ad with response : collapsible bottom"); });
    view.OnBannerAdLoadFailed.Connect([](const std::string& error) {
        Debug::LogError("Banner view failed to load an ad with error : " + error);
    });
    view.OnAdPaid.Connect([](const sdk::AdValue& value) {
        Debug::Log("Banner view paid " + GameAttribution::AmountText(value) + " " + value.CurrencyCode + ".");
        // The manager is looked up when the payment arrives; the handler itself captures nothing.
        if (GameAttribution::HasInstance())
            GameAttribution::Instance()->LogEventAdRevenueNetwork(Instance()->AdUnitId(), value);
    });
    view.OnAdImpressionRecorded.Connect([] { Debug::Log("Banner view recorded an impression."); });
    view.OnAdClicked.Connect([] { Debug::Log("Banner view was clicked."); });
    view.OnAdFullScreenContentOpened.Connect([] { Debug::Log("Banner view full screen content opened."); });
    view.OnAdFullScreenContentClosed.Connect([] { Debug::Log("Banner view full screen content closed."); });
}

void BannerAdManager::DestroyBannerView() {
    if (!_bannerView) return;
    Debug::Log("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

void BannerAdManager::ShowBannerView(bool value) {
    // A request made before the view exists is logged and dropped; it is not remembered for a
    // later LoadAd.
    if (!_bannerView) {
        Debug::Log("BannerAdManager: no banner view to " + std::string(value ? "show" : "hide") + " yet");
        return;
    }
    if (value)
        _bannerView->Show();
    else
        _bannerView->Hide();
}

void BannerAdManager::TurnOn() {
    if (!_bannerView) return Debug::Log("BannerAdManager: no banner view to turn on");
    _bannerView->Show();
}

void BannerAdManager::TurnOff() {
    if (!_bannerView) return Debug::Log("BannerAdManager: no banner view to turn off");
    _bannerView->Hide();
}

void BannerAdManager::ButtonReCreate() {
    DestroyBannerView();
    // Uses a fixed size of 360 by 50 points, unlike the adaptive height chosen in
    // CreateBannerView.
    _bannerView = sdk::BannerView::Create(adUnitId, sdk::BannerView::AdSize{SCREEN_WIDTH_POINTS, 50});
    Subscribe(*_bannerView);
    Load(*_bannerView);
    _bannerView->Show();
}
