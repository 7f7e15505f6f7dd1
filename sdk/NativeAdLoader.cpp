#include "sdk/NativeAdLoader.h"

#include <array>
#include <utility>

#include "sdk/MobileAds.h"
#include "sdk/Scheduler.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
struct Sample {
    const char* headline;
    const char* body;
    const char* cta;
    const char* advertiser;
};
constexpr std::array<Sample, 3> SAMPLES{
    {{"Tower Tactics", "Build a tower that touches the clouds.", "Install", "Cloud Games"},
     {"Puzzle Garden", "Grow flowers with every solved board.", "Play now", "Green Studio"},
     {"Star Courier", "Deliver parcels across the galaxy.", "Download", "Orbit Labs"}}};

std::shared_ptr<NativeAd> MakeAd(const std::string& unitId) {
    const Sample& s = SAMPLES[Sdk::Index(SAMPLES.size())];
    auto ad = std::make_shared<NativeAd>();
    ad->adUnitId = unitId;
    ad->headline = s.headline;
    ad->body = s.body;
    ad->callToAction = s.cta;
    ad->advertiser = s.advertiser;
    ad->price = "Free";
    ad->store = "Store";
    ad->starRating = 3.5 + Sdk::Index(4) * 0.5;
    ad->iconArt = "native_icon";
    ad->imageArts = {"native_image"};
    return ad;
}
}  // namespace

NativeAdLoader::NativeAdLoader(std::string adUnitId) : unitId(std::move(adUnitId)) {}

std::shared_ptr<NativeAdLoader> NativeAdLoader::Create(std::string adUnitId) {
    return std::make_shared<NativeAdLoader>(std::move(adUnitId));
}

void NativeAdLoader::LoadAd(const AdRequest&) {
    const bool fails = Sdk::Chance() < Sdk::Config().adNetwork.loadFailureRate;
    std::weak_ptr<NativeAdLoader> weak = weak_from_this();
    Scheduler::After(Sdk::Config().adNetwork.loadLatency, [weak, fails] {
        auto self = weak.lock();
        if (!self) return;
        std::string error;
        if (!MobileAds::IsInitialized())
            error = "Mobile Ads SDK is not initialized.";
        else if (!Sdk::Config().NetworkReachable())
            error = "Network error.";
        else if (fails)
            error = "No fill.";
        if (!error.empty()) return Scheduler::RunOnWorker([&] { self->OnAdFailedToLoad.Emit(error); });
        auto ad = MakeAd(self->unitId);
        Scheduler::RunOnWorker([&] { self->OnNativeAdLoaded.Emit(ad); });
    });
}

}  // namespace sdk
