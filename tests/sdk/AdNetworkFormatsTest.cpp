#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AppOpenAd.h"
#include "sdk/AppStateEventNotifier.h"
#include "sdk/BannerView.h"
#include "sdk/MobileAds.h"
#include "sdk/NativeAdLoader.h"
#include "sdk/ReviewManager.h"
#include "sdk/Scheduler.h"
#include "tests/sdk/SdkTest.h"

using namespace sdk;

namespace {
// The ad network started, raising its ad events on the main loop as the game asks.
class AdNetworkTest : public SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        Knobs().adNetwork.initLatency = 0;
        Knobs().adNetwork.loadLatency = 0.5;
        // Set before the start, so it is in force for every event the network raises. Native loads
        // still answer from the worker thread.
        MobileAds::SetRaiseAdEventsOnMainThread(true);
        MobileAds::Initialize(nullptr);
        // Lets the start finish, so a test can load at once.
        Tick(0.05);
    }
};
}  // namespace

TEST_F(AdNetworkTest, NativeLoadsAnswerFromTheSdkThread) {
    auto loader = NativeAdLoader::Create("native-1");
    std::shared_ptr<NativeAd> ad;
    bool onWorker = false;
    loader->OnNativeAdLoaded.Connect([&](std::shared_ptr<NativeAd> a) {
        ad = std::move(a);
        // Has to be asked inside the handler, since it tells which thread is running at that
        // moment.
        onWorker = Scheduler::IsWorkerThread();
    });
    loader->LoadAd({});
    // 0.4 s is short of the 0.5 s latency, and 0.2 s more passes it.
    Tick(0.4);
    EXPECT_FALSE(ad);
    Tick(0.2);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(ad->headline.empty());
    EXPECT_GE(ad->starRating, 3.5);
    EXPECT_LE(ad->starRating, 5.0);
    // Null objects are accepted and register nothing, hence 0 for two of them.
    EXPECT_EQ(ad->RegisterImageGameObjects({nullptr, nullptr}), 0);

    std::vector<std::string> errors;
    loader->OnAdFailedToLoad.Connect([&](const std::string& e) { errors.push_back(e); });
    // The network is looked at per load, so a loader that has already succeeded can still fail on
    // its next one.
    Knobs().network = "none";
    loader->LoadAd({});
    Tick(0.6);
    EXPECT_EQ(errors, (std::vector<std::string>{"Network error."}));
}

TEST_F(AdNetworkTest, ALoaderGoneBeforeItsAnswerIsForgotten) {
    auto loader = NativeAdLoader::Create("native-1");
    int calls = 0;
    loader->OnNativeAdLoaded.Connect([&](std::shared_ptr<NativeAd>) { ++calls; });
    loader->LoadAd({});
    // Gives up the test's hold on the loader while its load is pending. The tick of 1 s is well
    // past the latency, so an answer, if there were one, would have been counted.
    loader.reset();
    Tick(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdNetworkTest, BannerLoadsHiddenOrShownAndPaysWhenSeen) {
    auto banner = BannerView::Create("banner", BannerView::AdSize::AnchoredAdaptive(540));
    // The height follows from the width asked for: 540 gives 81.
    EXPECT_EQ(banner->size().height, 81);
    std::vector<std::string> events;
    banner->OnBannerAdLoaded.Connect([&] { events.push_back("loaded"); });
    banner->OnAdPaid.Connect(
        [&](const AdValue& v) { events.push_back(v.Value > 0 ? "paid" : "paid nothing"); });
    banner->LoadAd({{{"collapsible", "bottom"}}});
    // Hidden before the load answers. The load still completes, but the banner is not the visible
    // one and nothing is paid for it.
    banner->Hide();
    Tick(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(banner->IsCollapsible());
    EXPECT_EQ(BannerView::VisibleBanner(), nullptr);
    banner->Show();
    // Show takes effect at once, without a tick, and so does Destroy below.
    EXPECT_EQ(BannerView::VisibleBanner(), banner.get());
    banner->Destroy();
    EXPECT_EQ(BannerView::VisibleBanner(), nullptr);
}

TEST_F(AdNetworkTest, AppOpenShowsOnceAndReportsItsClose) {
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load("app-open", {},
                    [&](std::shared_ptr<AppOpenAd> a, const std::optional<std::string>& error) {
                        EXPECT_FALSE(error);
                        ad = std::move(a);
                    });
    Tick(0.6);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened.Connect([&] { events.push_back("opened"); });
    ad->OnAdPaid.Connect([&](const AdValue&) { events.push_back("paid"); });
    ad->OnAdFullScreenContentClosed.Connect([&] { events.push_back("closed"); });
    ad->OnAdFullScreenContentFailed.Connect([&](const std::string&) { events.push_back("failed"); });
    ad->Show();
    // The advertisement is current as soon as Show returns, while its "opened" and "paid" events
    // need the tick below.
    ASSERT_NE(AppOpenAd::CurrentAd(), nullptr);
    EXPECT_FALSE(ad->CanShowAd());
    Tick(0.05);
    AppOpenAd::CloseCurrent();
    Tick(0.05);
    // An app-open advertisement can be shown once. The second Show is answered with the failed
    // event and not with another "opened"; showing again takes a new load.
    ad->Show();
    Tick(0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid", "closed", "failed"}));
}

TEST_F(AdNetworkTest, AppStateChangesFollowThePauseMessages) {
    std::vector<AppStateEventNotifier::AppState> states;
    int id = AppStateEventNotifier::AppStateChanged().Connect(
        [&](AppStateEventNotifier::AppState s) { states.push_back(s); });
    // True stands for a pause and gives BACKGROUND, false for a resume and gives FOREGROUND.
    AppStateEventNotifier::Notify(true);
    AppStateEventNotifier::Notify(false);
    // The event is shared by the whole program and the handler refers to a local list, so it must
    // be disconnected before the test ends.
    AppStateEventNotifier::AppStateChanged().Disconnect(id);
    EXPECT_EQ(states,
              (std::vector<AppStateEventNotifier::AppState>{AppStateEventNotifier::AppState::BACKGROUND,
                                                            AppStateEventNotifier::AppState::FOREGROUND}));
}

TEST_F(SdkTest, ReviewStepsReportTheirErrors) {
    struct Case {
        bool requestError, launchError;
        ReviewManager::ReviewErrorCode request, launch;
    };
    using Code = ReviewManager::ReviewErrorCode;
    // In the second row the request fails, so the launch has no review info to work with and
    // reports that, although launching itself is not set to fail.
    for (const Case& c : {Case{false, false, Code::NO_ERROR, Code::NO_ERROR},
                          Case{true, false, Code::ERROR_REQUESTING_FLOW, Code::NO_ACTIVE_REVIEW_INFO},
                          Case{false, true, Code::NO_ERROR, Code::ERROR_LAUNCHING_FLOW}}) {
        Knobs().review.requestError = c.requestError;
        Knobs().review.launchError = c.launchError;
        // Optional, so that a callback that never comes differs from NO_ERROR and fails the
        // comparison.
        std::optional<Code> request, launch;
        std::shared_ptr<ReviewManager::PlayReviewInfo> info;
        ReviewManager::RequestReviewFlow([&](Code code, std::shared_ptr<ReviewManager::PlayReviewInfo> i) {
            request = code;
            info = std::move(i);
        });
        Tick(0.5);
        // The launch uses what the request handed over, so it has to wait for the tick that brings
        // the answer.
        ReviewManager::LaunchReviewFlow(info, [&](Code code) { launch = code; });
        Tick(0.5);
        EXPECT_EQ(request, c.request);
        EXPECT_EQ(launch, c.launch);
    }
}

// Rewarded cards only (the browser build's default): banners and app-open advertisements never fill,
// native ones still do.
TEST_F(AdNetworkTest, RewardedCardsOnlyLeaveBannerAndAppOpenUnfilled) {
    Knobs().adStandIns = SdkConfig::AD_STAND_INS_CARD;
    auto banner = BannerView::Create("banner", BannerView::AdSize::AnchoredAdaptive(540));
    std::vector<std::string> events;
    banner->OnBannerAdLoaded.Connect([&] { events.push_back("banner loaded"); });
    banner->OnBannerAdLoadFailed.Connect([&](const std::string& e) { events.push_back("banner " + e); });
    banner->LoadAd({});
    AppOpenAd::Load("app-open", {},
                    [&](std::shared_ptr<AppOpenAd> a, const std::optional<std::string>& error) {
                        // Without an advertisement the error text is recorded, or "?" if there was
                        // none, which would not match the expected line.
                        events.push_back(a ? "app open loaded" : "app open " + error.value_or("?"));
                    });
    auto loader = NativeAdLoader::Create("native-1");
    loader->OnNativeAdLoaded.Connect([&](std::shared_ptr<NativeAd>) { events.push_back("native loaded"); });
    loader->LoadAd({});
    Tick(0.6);
    // The three formats may answer in any order, so the lines are sorted and only their content
    // counts.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"app open No fill.", "banner No fill.", "native loaded"}));
    EXPECT_EQ(BannerView::VisibleBanner(), nullptr);
    banner->Destroy();
}
