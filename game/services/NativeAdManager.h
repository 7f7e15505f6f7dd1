#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/NativeAdFactory.h"
#include "sdk/MobileAds.h"

// Starts the ad network (which also starts its banner and app-open advertisements), keeps one loader
// per native ad unit and hands loaded native advertisements out to the views, each one once.
class NativeAdManager : public Singleton<NativeAdManager> {
  public:
    using NativeAdFactory = ::NativeAdFactory;

    std::vector<std::string> nativeAdIds;
    std::vector<std::shared_ptr<NativeAdFactory>> nativeAds;
    bool isInitialized = false;
    // Advertisements kept loaded ahead over the loaders (a game whose levels show several in turn
    // wants a level's worth ready at a level's opening).
    int adsAhead = 1;

    bool IsInitialized() const { return isInitialized; }
    bool IsNativeAdInitialized() const { return !nativeAds.empty(); }

    void Init();
    bool TryGetNativeAd(std::shared_ptr<sdk::NativeAd>& nativeAd);
    // Keeps about `count` advertisements loaded ahead over the loaders (a view that shows several in a
    // row takes them at once); also for loaders made later.
    void KeepAhead(int count);

    void OnAwake() override;

  private:
    void OnSdkInitialized(const sdk::MobileAds::InitializationStatus& status);
    bool initializing = false;
};
