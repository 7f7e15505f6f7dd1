#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/NativeAd.h"
#include "sdk/NativeAdLoader.h"

// One native ad unit's loader: idle, loading, or holding one advertisement. The SDK answers on its own
// thread; every answer is handled on the main loop through MainThreadDispatcher.
class NativeAdFactory : public std::enable_shared_from_this<NativeAdFactory> {
  public:
    std::function<void()> onNativeAdLoaded;
    std::function<void(const std::string&)> onAdFailedToLoad;
    std::function<void()> onNativeAdOpening, onNativeAdClicked, onNativeAdClosed, onNativeAdImpression;

    explicit NativeAdFactory(std::string unitId) : id(std::move(unitId)) {}

    const std::string& Id() const { return id; }
    bool IsLoading() const { return isLoading; }
    bool IsReady() const { return static_cast<bool>(ad); }
    const std::shared_ptr<sdk::NativeAd>& AdNative() const { return ad; }
    int Retry() const { return retry; }

    void Load();
    void Reload();
    // Hands the held advertisement out (once) and starts loading the next.
    std::shared_ptr<sdk::NativeAd> Take();

    // min(6, retry) x 2 seconds.
    static float RetryDelay(int retry);

  private:
    void OnLoaded(std::shared_ptr<sdk::NativeAd> loaded);
    void OnFailed(const std::string& error);
    // Runs fn on this factory on the main loop, if it is still alive then.
    void OnMain(std::function<void(NativeAdFactory&)> fn);
    static void Call(const std::function<void()>& hook);

    std::string id;
    bool isLoading = false;
    int retry = 0;
    std::shared_ptr<sdk::NativeAd> ad;
    std::shared_ptr<sdk::NativeAdLoader> loader;
};
