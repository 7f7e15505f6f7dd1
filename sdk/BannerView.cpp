/*
 * Keeps a list of the living banners, from which the overlay picks the one to draw, and loads them
 * on a delayed plan. LoadAd schedules the result; on success the banner gets its creative and
 * raises its events. VisibleBanner returns the first one, in creation order, that is visible and
 * loaded.
 */
#include "sdk/BannerView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdk/AdCreatives.h"
#include "sdk/MobileAds.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
std::vector<BannerView*>& All() {
    static std::vector<BannerView*> all;
    return all;
}
}  // namespace

BannerView::AdSize BannerView::AdSize::AnchoredAdaptive(int width) {
    // Takes 15% of the width, held within 50 to 90: 320 gives 48, raised to 50; 400 gives 60; 700
    // gives 105, cut to 90.
    return {width, std::clamp(static_cast<int>(std::lround(width * 0.15)), 50, 90)};
}

BannerView::BannerView(std::string adUnitId, AdSize size) : unitId(std::move(adUnitId)), adSize(size) {
    All().push_back(this);
}

// The list holds raw pointers, so a banner must leave it before its memory goes.
BannerView::~BannerView() { std::erase(All(), this); }

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size) {
    return std::make_shared<BannerView>(std::move(adUnitId), size);
}

const BannerView* BannerView::VisibleBanner() {
    for (const BannerView* b : All()) {
        if (b->IsVisible() && b->IsLoaded()) return b;
    }
    return nullptr;
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed) return;
    auto it = request.extras.find("collapsible");
    collapsible = it != request.extras.end() && it->second == "bottom";
    MobileAds::LoadPlan plan = MobileAds::PlanLoad(Sdk::Config().adNetwork.banner);
    // Rewarded cards only: this format never fills.
    if (Sdk::Config().RewardedCardOnly() && !plan.fails) plan.unfilled = true;
    std::weak_ptr<BannerView> weak = weak_from_this();
    Scheduler::After(plan.latency, [weak, plan] {
        auto self = weak.lock();
        // The banner may have been released or destroyed during the latency; the result is then
        // dropped without an event.
        if (!self || self->destroyed) return;
        const std::string error = MobileAds::LoadError(plan);
        if (!error.empty()) return MobileAds::RaiseAdEvent([&] { self->OnBannerAdLoadFailed.Emit(error); });
        self->loaded = true;
        self->creative = &AdCreatives::Draw();
        MobileAds::RaiseAdEvent([&] { self->OnBannerAdLoaded.Emit(); });
        if (self->visible) {
            self->paid = true;
            const AdValue value{static_cast<int64_t>(std::llround(Sdk::Range(0.0002, 0.002) * 1e6)), "USD",
                                AdValue::PrecisionType::ESTIMATED};
            MobileAds::RaiseAdEvent([&] {
                self->OnAdImpressionRecorded.Emit();
                self->OnAdPaid.Emit(value);
            });
        }
    });
}

void BannerView::Show() { visible = true; }
void BannerView::Hide() { visible = false; }
void BannerView::Destroy() {
    // The object stays listed until its destructor runs; this flag blocks later loads.
    destroyed = true;
    visible = false;
}

}  // namespace sdk
