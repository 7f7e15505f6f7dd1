/*
 * Loads app-open advertisements on a delayed plan and keeps at most one on screen. Load hands its
 * callback an ad or an error, Show fills the shared state that CurrentAd exposes to the overlay,
 * and Update runs the countdown until CloseCurrent empties that state. The ad's events go out
 * through the Scheduler.
 */
#include "sdk/AppOpenAd.h"

#include <cmath>
#include <utility>

#include "sdk/AdMediation.h"
#include "sdk/MobileAds.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
// Show sets both fields and CloseCurrent clears both. The strong pointer keeps the advertisement
// alive on screen even if the game drops its own.
struct AppOpenState {
    std::shared_ptr<AppOpenAd> showing;
    std::optional<FullScreenAd> screen;
};
AppOpenState& State() {
    static AppOpenState state;
    return state;
}
}  // namespace

AppOpenAd::AppOpenAd(std::string adUnitId) : unitId(std::move(adUnitId)) {}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
    MobileAds::LoadPlan plan = MobileAds::PlanLoad(Sdk::Config().adNetwork.appOpen);
    // Rewarded cards only: this format never fills.
    if (Sdk::Config().RewardedCardOnly() && !plan.fails) plan.unfilled = true;
    Scheduler::After(plan.latency, [adUnitId, plan, cb = std::move(onLoaded)] {
        std::optional<std::string> error;
        // An empty string means the plan succeeded, so the callback gets either an ad or an error,
        // not both.
        if (std::string e = MobileAds::LoadError(plan); !e.empty()) error = std::move(e);
        std::shared_ptr<AppOpenAd> ad = error ? nullptr : std::make_shared<AppOpenAd>(adUnitId);
        if (cb) MobileAds::RaiseAdEvent([&] { cb(ad, error); });
    });
}

const FullScreenAd* AppOpenAd::CurrentAd() { return State().screen ? &*State().screen : nullptr; }

// Mediation is asked too because both kinds share one overlay panel. An object that has been shown
// once stays refused.
bool AppOpenAd::CanShowAd() const {
    return !shown && !destroyed && !State().screen && !AdMediation::CurrentAd();
}

void AppOpenAd::Show() {
    if (!CanShowAd()) {
        std::weak_ptr<AppOpenAd> weak = weak_from_this();
        Scheduler::After(0, [weak] {
            if (auto self = weak.lock())
                MobileAds::RaiseAdEvent(
                    [&] { self->OnAdFullScreenContentFailed.Emit("The ad can not be shown."); });
        });
        return;
    }
    shown = true;
    State().showing = shared_from_this();
    State().screen.emplace(FullScreenAd::Format::APP_OPEN, unitId, "",
                           Sdk::Config().mediation.interstitial.countdown);
    std::weak_ptr<AppOpenAd> weak = weak_from_this();
    Scheduler::After(0, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The value is in micros: 0.00156 becomes 1560.
        const AdValue value{static_cast<int64_t>(std::llround(Sdk::Range(0.001, 0.01) * 1e6)), "USD",
                            AdValue::PrecisionType::ESTIMATED};
        MobileAds::RaiseAdEvent([&] {
            self->OnAdFullScreenContentOpened.Emit();
            self->OnAdImpressionRecorded.Emit();
            self->OnAdPaid.Emit(value);
        });
    });
}

void AppOpenAd::CloseCurrent() {
    AppOpenState& s = State();
    if (!s.screen) return;
    // The screen is freed before the closed event is scheduled, so a handler may show the next ad;
    // the captured pointer keeps this one alive until then.
    s.screen.reset();
    std::shared_ptr<AppOpenAd> ad = std::move(s.showing);
    s.showing.reset();
    Scheduler::After(0, [ad] {
        if (ad) MobileAds::RaiseAdEvent([&] { ad->OnAdFullScreenContentClosed.Emit(); });
    });
}

void AppOpenAd::Destroy() { destroyed = true; }

void AppOpenAd::Update(double dt) {
    AppOpenState& s = State();
    if (!s.screen) return;
    s.screen->Advance(dt);
    if (s.screen->CountdownDone()) CloseCurrent();
}

void AppOpenAd::ResetState() { State() = AppOpenState{}; }

}  // namespace sdk
