#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/AdRequest.h"
#include "sdk/AdValue.h"
#include "sdk/FullScreenAd.h"
#include "sdk/Signal.h"

namespace sdk {

// The ad network's app-open advertisement: loaded once, shown once through the full-screen overlay.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<std::string>& error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    // The app-open advertisement on screen, for the overlay; null when none.
    static const FullScreenAd* CurrentAd();
    // The overlay's close button.
    static void CloseCurrent();

    Signal<const AdValue&> OnAdPaid;
    Signal<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;
    Signal<const std::string&> OnAdFullScreenContentFailed;

    bool CanShowAd() const;
    void Show();
    void Destroy();
    const std::string& adUnitId() const { return unitId; }

    static void Update(double dt);
    static void ResetState();

    explicit AppOpenAd(std::string adUnitId);

  private:
    std::string unitId;
    bool shown = false;
    bool destroyed = false;
};

}  // namespace sdk
