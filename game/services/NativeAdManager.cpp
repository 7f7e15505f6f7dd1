/*
 * Brings up the ad network client once and then serves native advertisements from one factory per
 * ad unit id. Init sends the SDK's answer through MainThreadDispatcher to OnSdkInitialized, which
 * starts the app-open and banner advertisements and builds the factories. KeepAhead spreads the
 * wanted total over them, and TryGetNativeAd takes from the first that has one; until the client
 * is up it gives none.
 */
#include "game/services/NativeAdManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/Handle.h"
#include "game/services/AdUnitIds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/BannerAdManager.h"
#include "game/services/GameAds.h"
#include "game/services/GameServices.h"
#include "game/services/MainThreadDispatcher.h"

namespace {
using engine::Debug;

std::string AdapterLine(const std::string& name, const sdk::MobileAds::AdapterStatus& s, const char* state) {
    return "Adapter: " + name + " " + state + ". Description: " + s.Description +
           ", Latency: " + std::to_string(s.Latency);
}
}  // namespace

void NativeAdManager::OnAwake() {
    if (nativeAdIds.empty()) nativeAdIds = AdUnitIds::Native();
}

void NativeAdManager::Init() {
    // The initializing flag covers the gap between the request and its answer, when isInitialized
    // is still false.
    if (isInitialized || initializing) {
        Debug::LogWarning("NativeAdManager is already initialised");
        return;
    }
    initializing = true;
    Debug::Log("NativeAdManager: initialising the ad network client");
    sdk::MobileAds::SetiOSAppPauseOnBackground(false);
    sdk::MobileAds::Initialize(
        [self = engine::Handle<NativeAdManager>(this)](const sdk::MobileAds::InitializationStatus& status) {
            // The status is copied into the task because the reference need not outlive this
            // callback, and the null check covers a manager destroyed by then.
            MainThreadDispatcher::Enqueue([self, status] {
                if (NativeAdManager* m = self.Get()) m->OnSdkInitialized(status);
            });
        });
}

void NativeAdManager::OnSdkInitialized(const sdk::MobileAds::InitializationStatus& status) {
    for (const auto& [adapterName, adapter] : status.adapterStatusMap) {
        if (adapter.InitializationState == sdk::MobileAds::AdapterState::NOT_READY)
            Debug::LogWarning(AdapterLine(adapterName, adapter, "not ready"));
        else
            Debug::Log(AdapterLine(adapterName, adapter, "is initialized"));
    }
    Debug::Log("NativeAdManager: ad network client initialised");
    initializing = false;
    isInitialized = true;
    AppOpenAdManager::Instance()->LoadAppOpenAd();
    BannerAdManager* banner = BannerAdManager::Instance();
    banner->LoadAd();
    // A screen that asked for the banner before it existed gets it now.
    if (GameAds::HasInstance() && GameAds::Instance()->isBannerShowing) banner->ShowBannerView(true);
    nativeAds.clear();
    for (const std::string& id : nativeAdIds) nativeAds.push_back(std::make_shared<NativeAdFactory>(id));
    for (const auto& factory : nativeAds) factory->Load();
    // Applies a count asked for before the factories existed. Their first requests are already
    // under way, so this just stores each target and OnLoaded continues from there.
    KeepAhead(adsAhead);
}

void NativeAdManager::KeepAhead(int count) {
    adsAhead = std::max(1, count);
    if (nativeAds.empty()) return;
    const int loaders = static_cast<int>(nativeAds.size());
    // Rounds up so the total does not fall short: 5 wanted over 2 loaders gives (5 + 2 - 1) / 2 =
    // 3 each.
    const auto each = static_cast<size_t>((adsAhead + loaders - 1) / loaders);
    for (const auto& factory : nativeAds) factory->KeepAhead(each);
}

bool NativeAdManager::TryGetNativeAd(std::shared_ptr<sdk::NativeAd>& nativeAd) {
    // Cleared first, so the caller gets null on each path that returns false.
    nativeAd.reset();
    if (!GameServices::ConfigAds().TurnOnNative) {
        Debug::LogWarning("NativeAdManager: native advertisements are switched off (TurnOnNative)");
        return false;
    }
    if (!isInitialized || nativeAds.empty()) {
        Debug::LogWarning("NativeAdManager: the ad network or its native loaders are not ready");
        return false;
    }
    // Earlier ids are preferred, as the first ready factory ends the search.
    for (const auto& factory : nativeAds) {
        Debug::Log("NativeAdManager: loader " + AdUnitIds::Mask(factory->Id()) +
                   (factory->IsReady() ? " holds an advertisement" : " holds none"));
        if (factory->IsReady()) {
            nativeAd = factory->Take();
            return true;
        }
    }
    Debug::LogWarning("NativeAdManager: no native advertisement is ready");
    return false;
}
