#pragma once
#include <memory>
#include <string>
#include <vector>

#include "sdk/AdCreatives.h"
#include "sdk/AdRequest.h"
#include "sdk/AdValue.h"
#include "sdk/Signal.h"

namespace sdk {

// The ad network's banner: created for a unit and a size at the bottom of the screen, loaded, then
// shown or hidden. A visible loaded banner draws a placeholder of its size above every canvas.
// Notifications are raised where MobileAds raises its ad events.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    struct AdSize {
        int width = 320;
        int height = 50;
        // The anchored adaptive size for a width in points.
        static AdSize AnchoredAdaptive(int width);
    };

    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size);
    // The first banner that is visible and loaded, for the overlay; null when none.
    static const BannerView* VisibleBanner();

    Signal<> OnBannerAdLoaded;
    Signal<const std::string&> OnBannerAdLoadFailed;
    Signal<const AdValue&> OnAdPaid;
    Signal<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const { return loaded; }
    bool IsVisible() const { return visible && !destroyed; }
    bool IsCollapsible() const { return collapsible; }
    AdSize size() const { return adSize; }
    const std::string& adUnitId() const { return unitId; }
    // The campaign the loaded banner shows; null until it has loaded.
    const AdCreative* Creative() const { return creative; }

    BannerView(std::string adUnitId, AdSize size);
    ~BannerView();

  private:
    std::string unitId;
    AdSize adSize;
    bool loaded = false;
    bool visible = true;
    bool destroyed = false;
    bool collapsible = false;
    bool paid = false;
    const AdCreative* creative = nullptr;
};

}  // namespace sdk
