#pragma once
#include <memory>
#include <string>

#include "sdk/AdRequest.h"
#include "sdk/NativeAd.h"
#include "sdk/Signal.h"

namespace sdk {

// Loads native advertisements for one ad unit. Its notifications come from the SDK's own thread.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
  public:
    static std::shared_ptr<NativeAdLoader> Create(std::string adUnitId);

    Signal<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    Signal<const std::string&> OnAdFailedToLoad;
    Signal<> OnNativeAdOpening, OnNativeAdClicked, OnNativeAdClosed, OnNativeAdImpression;

    void LoadAd(const AdRequest& request);
    const std::string& adUnitId() const { return unitId; }

    explicit NativeAdLoader(std::string adUnitId);

  private:
    std::string unitId;
};

}  // namespace sdk
