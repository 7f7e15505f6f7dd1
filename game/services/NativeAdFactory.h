#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "sdk/NativeAd.h"
#include "sdk/NativeAdLoader.h"

// One native ad unit's loader: idle or loading, holding a small queue of loaded advertisements (one by
// default; more when a view shows several in a row and wants them ahead). The SDK answers on its own
// thread; every answer is handled on the main loop through MainThreadDispatcher.
class NativeAdFactory : public std::enable_shared_from_this<NativeAdFactory> {
  public:
    std::function<void()> onNativeAdLoaded;
    std::function<void(const std::string&)> onAdFailedToLoad;
    std::function<void()> onNativeAdOpening, onNativeAdClicked, onNativeAdClosed, onNativeAdImpression;

    explicit NativeAdFactory(std::string unitId) : id(std::move(unitId)) {}

    const std::string& Id() const { return id; }
    bool IsLoading() const { return isLoading; }
    bool IsReady() const { return !ready.empty(); }
    // The advertisement handed out next, or null.
    std::shared_ptr<sdk::NativeAd> AdNative() const { return ready.empty() ? nullptr : ready.front(); }
    size_t ReadyCount() const { return ready.size(); }
    int Retry() const { return retry; }
    // Keeps up to `count` (at least one) loaded ahead, loading now when fewer are held.
    void KeepAhead(size_t count);

    void Load();
    // Forgets what it holds, then loads.
    void Reload();
    // Hands the oldest held advertisement out (once) and starts loading the next.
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
    size_t ahead = 1;
    std::deque<std::shared_ptr<sdk::NativeAd>> ready;
    std::shared_ptr<sdk::NativeAdLoader> loader;
};
