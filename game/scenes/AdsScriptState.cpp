/*
 * Takes a snapshot of the advertisements on show and returns it as one JSON object for scripted
 * sessions. Each call asks the banner manager, the ad SDK and the in-level display afresh and
 * keeps nothing between calls. Missing pieces become null, false or zero, so every key is present
 * in the result whatever is on screen.
 */
#include "game/scenes/AdsScriptState.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "game/core/GameContext.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/BannerAdManager.h"
#include "sdk/AdMediation.h"
#include "sdk/AppOpenAd.h"

namespace {
// Rounds to thousandths, so 1.23456 is told as 1.235. Widening to double first keeps the float's
// own tail of digits out of the JSON.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }
}  // namespace

nlohmann::json AdsScriptState::State() {
    nlohmann::json state = nlohmann::json::object();
    state["banner"] = BannerAdManager::VisibleHeightOnCanvas() > 0;
    state["bannerHeight"] = BannerAdManager::VisibleHeightOnCanvas();
    state["appOpen"] = sdk::AppOpenAd::CurrentAd() != nullptr;
    // The full-screen advertisement on screen: its placement is told here and in the log, not drawn.
    const sdk::FullScreenAd* ad =
        sdk::AdMediation::CurrentAd() ? sdk::AdMediation::CurrentAd() : sdk::AppOpenAd::CurrentAd();
    // An advertisement from the mediation goes before an app-open one, so while both exist only
    // "appOpen" tells of the second.
    state["fullScreen"] = ad ? nlohmann::json({{"format", ad->FormatName()},
                                               {"placement", ad->placement()},
                                               {"secondsLeft", ad->RemainingSeconds()}})
                             : nlohmann::json(nullptr);
    state["appOpenReady"] = AppOpenAdManager::HasInstance() && AppOpenAdManager::Instance()->IsAdAvailable();
    // The shown in-level view (one fits each slot type) and how many are shown.
    nlohmann::json native = nullptr;
    int shown = 0;
    if (const auto* display = GameContext::Current().Get<NativeAdInGameDisplay>();
        display && display->isActiveAndEnabled()) {
        // A later shown view overwrites an earlier one in native, while shown counts them both: a
        // count of 2 means the entry describes the last in list order.
        for (const InGameNativeAds& ads : display->lstNativeAds) {
            const UINativeAdView* view = ads.uiNative.Get();
            if (!view || !view->gameObject()->activeInHierarchy()) continue;
            const engine::Vec3 at = view->transform()->position();
            ++shown;
            native = nlohmann::json({{"type", static_cast<int>(ads.Type())},
                                     {"filled", view->HasAd()},
                                     {"headline", view->HasAd() ? view->nativeAd->headline : ""},
                                     {"x", Rounded(at.x)},
                                     {"y", Rounded(at.y)}});
        }
    }
    state["native"] = native;
    state["nativeShown"] = shown;
    return state;
}
