/*
 * Loads an app-open advertisement, keeps it with an expiry time and shows it when the application
 * returns to the foreground. LoadAppOpenAd leads to OnAdLoaded, which stores and subscribes to the
 * advertisement, or to OnAdFailedToLoad, which schedules another load. Closing a shown
 * advertisement, or failing to open it, starts the next load. SDK and timer callbacks that need
 * the manager go through Bound, so one arriving after its destruction is ignored. The first load
 * must be requested from outside, as Awake only reads the unit id and listens for state changes.
 */
#include "game/services/AppOpenAdManager.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/RootList.h"
#include "engine/tween/TweenManager.h"
#include "game/services/AdUnitIds.h"
#include "game/services/GameAttribution.h"
#include "game/services/GameServices.h"

namespace {
using engine::Debug;
using AppState = sdk::AppStateEventNotifier::AppState;

engine::Handle<AppOpenAdManager>& Slot() {
    static engine::Handle<AppOpenAdManager> slot;
    return slot;
}

// Calls fn on the manager if it is still alive.
template <class Fn>
auto Bound(AppOpenAdManager* manager, Fn fn) {
    return [self = engine::Handle<AppOpenAdManager>(manager), fn](auto&&... args) {
        if (AppOpenAdManager* m = self.Get()) fn(*m, std::forward<decltype(args)>(args)...);
    };
}
}  // namespace

// Returns the living manager or builds one on an object that survives scene changes. The slot is
// filled by Awake, not here.
AppOpenAdManager* AppOpenAdManager::Instance() {
    if (AppOpenAdManager* m = Slot().Get()) return m;
    engine::GameObject* go = engine::GameObject::Create("AppOpenAdManager");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<AppOpenAdManager>();
}

bool AppOpenAdManager::HasInstance() { return static_cast<bool>(Slot()); }

void AppOpenAdManager::Awake() {
    // A second manager removes itself before it connects a listener, so one foreground event
    // cannot be handled twice.
    if (Slot() && Slot().Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    Slot() = engine::Handle<AppOpenAdManager>(this);
    adUnitId = AdUnitIds::AppOpen();
    appStateListener = sdk::AppStateEventNotifier::AppStateChanged().Connect(
        Bound(this, [](AppOpenAdManager& m, AppState state) { m.OnAppStateChanged(state); }));
}

void AppOpenAdManager::OnDestroy() {
    // A duplicate never connected and does not own the slot, so it must not disconnect or clear
    // anything.
    if (Slot().Get() != this) return;
    sdk::AppStateEventNotifier::AppStateChanged().Disconnect(appStateListener);
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Slot() = nullptr;
}

bool AppOpenAdManager::IsAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && engine::Clock::Now() < _expireTime;
}

void AppOpenAdManager::LoadAppOpenAd() {
    // The old advertisement is given up before the request, so until the load succeeds there is
    // nothing to show.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Debug::Log("Loading the app open ad.");
    sdk::AppOpenAd::Load(adUnitId, {},
                         Bound(this, [](AppOpenAdManager& m, std::shared_ptr<sdk::AppOpenAd> ad,
                                        const std::optional<std::string>& error) {
                             // A callback with no error but also no advertisement is treated as a
                             // failure too, so it gets a retry.
                             if (error || !ad)
                                 m.OnAdFailedToLoad(error.value_or("no advertisement"));
                             else
                                 m.OnAdLoaded(std::move(ad));
                         }));
}

void AppOpenAdManager::OnAdFailedToLoad(const std::string& error) {
    // Counts consecutive failures and goes back to 0 on success. The first failure waits 2 s, the
    // second 4 s and the fifth 10 s; there is no upper limit.
    timeLoadAOA += 1;
    const float delay = RetryDelay(timeLoadAOA);
    Debug::LogError("App open ad failed to load an ad with error : " + error + " (next load in " +
                    std::to_string(static_cast<int>(delay)) + " s)");
    engine::Tweens::DelayedCall(delay, Bound(this, [](AppOpenAdManager& m) { m.LoadAppOpenAd(); }), true)
        .SetTarget(this);
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad) {
    timeLoadAOA = 0;
    Debug::Log("App open ad loaded with response : " + AdUnitIds::Mask(adUnitId));
    // The four hours run from the moment of loading: an advertisement loaded at 10:00 is available
    // until just before 14:00.
    _expireTime = engine::Clock::Now() + EXPIRY;
    appOpenAd = std::move(ad);
    // The handlers sit on the advertisement object itself, so each newly loaded one has to be
    // subscribed again.
    Subscribe(*appOpenAd);
}

void AppOpenAdManager::Subscribe(sdk::AppOpenAd& ad) {
    ad.OnAdPaid.Connect(Bound(this, [](AppOpenAdManager& m, const sdk::AdValue& value) {
        Debug::Log("App open ad paid " + GameAttribution::AmountText(value) + " " + value.CurrencyCode + ".");
        if (GameAttribution::HasInstance())
            GameAttribution::Instance()->LogEventAdRevenueNetwork(m.AdUnitId(), value);
    }));
    ad.OnAdImpressionRecorded.Connect([] { Debug::Log("App open ad recorded an impression."); });
    ad.OnAdClicked.Connect([] { Debug::Log("App open ad was clicked."); });
    ad.OnAdFullScreenContentOpened.Connect([] { Debug::Log("App open ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Connect(Bound(this, [](AppOpenAdManager& m) {
        Debug::Log("App open ad full screen content closed.");
        // A shown advertisement is spent, so the next one is requested as soon as this one closes.
        m.LoadAppOpenAd();
    }));
    ad.OnAdFullScreenContentFailed.Connect(Bound(this, [](AppOpenAdManager& m, const std::string& error) {
        Debug::LogError("App open ad failed to open full screen content with error : " + error);
        // Without a new load here, an advertisement that could not open would leave nothing ready
        // for the next return.
        m.LoadAppOpenAd();
    }));
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    Debug::Log(std::string("App State changed to : ") +
               (state == AppState::FOREGROUND ? "Foreground" : "Background"));
    // Going to the background needs no action; only the return can show or reload an
    // advertisement.
    if (state != AppState::FOREGROUND) return;
    if (IsAdAvailable()) {
        ShowAppOpenAd();
        return;
    }
    // An advertisement past its four hours is never shown; without a fresh load none would come again.
    if (appOpenAd && engine::Clock::Now() >= _expireTime) {
        Debug::Log("App open ad expired; loading a new one.");
        LoadAppOpenAd();
    }
}

void AppOpenAdManager::ShowAppOpenAd() {
    // The remote switch is read at each attempt, so a changed setting applies to an advertisement
    // that is already loaded.
    if (!GameServices::ConfigAds().TurnAdsAOA) {
        Debug::Log("App open ad is switched off (TurnAdsAOA)");
        return;
    }
    // Expiry is not tested here; OnAppStateChanged has done so through IsAdAvailable before
    // calling.
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        Debug::LogError("App open ad is not ready yet.");
        return;
    }
    Debug::Log("Showing app open ad.");
    appOpenAd->Show();
}
