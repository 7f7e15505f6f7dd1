/*
 * Answers a load request with a newly built ad or an error after the planned latency. LoadAd draws
 * the plan at once, but the error is judged and the creative drawn only when the timer fires. Both
 * notifications go through RunOnWorker, whatever thread MobileAds is set to use for its own
 * events.
 */
#include "sdk/NativeAdLoader.h"

#include <utility>

#include "sdk/AdCreatives.h"
#include "sdk/MobileAds.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
std::shared_ptr<NativeAd> MakeAd(const std::string& unitId) {
    const AdCreative& c = AdCreatives::Draw();
    auto ad = std::make_shared<NativeAd>();
    ad->adUnitId = unitId;
    ad->headline = c.headline;
    ad->body = c.body;
    ad->callToAction = c.callToAction;
    ad->advertiser = c.advertiser;
    ad->price = c.price;
    ad->store = c.store;
    ad->starRating = c.starRating;
    ad->iconArt = "native_icon";
    ad->iconTexture = AdCreatives::Icon(c);
    for (int i = 0; i < 2; ++i) {
        ad->imageArts.push_back("native_image_" + std::to_string(i));
        ad->imageTextures.push_back(AdCreatives::Image(c, i));
    }
    ad->imageAspect = AdCreatives::IMAGE_ASPECT;
    return ad;
}
}  // namespace

NativeAdLoader::NativeAdLoader(std::string adUnitId) : unitId(std::move(adUnitId)) {}

std::shared_ptr<NativeAdLoader> NativeAdLoader::Create(std::string adUnitId) {
    return std::make_shared<NativeAdLoader>(std::move(adUnitId));
}

void NativeAdLoader::LoadAd(const AdRequest&) {
    const MobileAds::LoadPlan plan = MobileAds::PlanLoad(Sdk::Config().adNetwork.native);
    // A pending load does not keep the loader alive: if its last owner lets go first, the load
    // ends without a notification. The loader must be held by a shared_ptr, or this pointer is
    // empty from the start.
    std::weak_ptr<NativeAdLoader> weak = weak_from_this();
    Scheduler::After(plan.latency, [weak, plan] {
        auto self = weak.lock();
        if (!self) return;
        const std::string error = MobileAds::LoadError(plan);
        if (!error.empty()) return Scheduler::RunOnWorker([&] { self->OnAdFailedToLoad.Emit(error); });
        auto ad = MakeAd(self->unitId);
        Scheduler::RunOnWorker([&] { self->OnNativeAdLoaded.Emit(ad); });
    });
}

}  // namespace sdk
