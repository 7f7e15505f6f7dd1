/*
 * Runs the banner, app open and native managers against an ad network whose delays and failures
 * the tests set through Knobs. Starting the native manager starts the network, and the banner and
 * app open advertisements load as a result. The tests then step time, edit the advertisement
 * settings or send background and foreground notifications, and read the outcome from the SDK's
 * current advertisement, the log and the attribution file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/services/AdUnitIds.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/BannerAdManager.h"
#include "game/services/NativeAdManager.h"
#include "sdk/AppOpenAd.h"
#include "sdk/AppStateEventNotifier.h"
#include "sdk/BannerView.h"
#include "sdk/MobileAds.h"
#include "tests/game/services/ServicesTest.h"

namespace {
using sdk::AppStateEventNotifier;

// The ad network started by the native manager, as the advertisement start-up does.
class AdNetworkManagersTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Start-up and the first load take 0.1 + 0.5 = 0.6 seconds together, so the one second
        // stepped in StartNetwork is enough for both.
        Knobs().adNetwork.initLatency = 0.1;
        Knobs().adNetwork.loadLatency = 0.5;
        sdk::MobileAds::SetRaiseAdEventsOnMainThread(true);
    }
    void TearDown() override {
        // The banner manager is reached through static calls, so it is reset here to keep one
        // test's banner out of the next.
        BannerAdManager::Reset();
        ServicesTest::TearDown();
    }
    NativeAdManager* StartNetwork() {
        auto* native = root->AddComponent<NativeAdManager>();
        native->Init();
        Step(1);
        return native;
    }
    // Edits a copy of the current settings and puts the whole copy back, so the switches a test
    // doesn't touch keep their values. The parameter is a plain function pointer, so the lambdas
    // passed in can't capture.
    void SetConfig(void (*edit)(ConfigAds&)) {
        ConfigAds c = GameServices::ConfigAds();
        edit(c);
        GameServices::SetConfigAds(c);
    }
    // Plays one trip to the background and back: true is going away, false is returning. The app
    // open advertisement is due on the second notification.
    void ComeBack() {
        AppStateEventNotifier::Notify(true);
        AppStateEventNotifier::Notify(false);
        Frames(1);
    }
};
}  // namespace

TEST_F(AdNetworkManagersTest, StartingTheNetworkLoadsBannerAppOpenAndOneNativeLoaderPerUnit) {
    // The capture must exist before the network starts, since the lines checked below are written
    // during start-up.
    engine::LogCapture log;
    NativeAdManager* native = StartNetwork();
    EXPECT_TRUE(native->IsInitialized());
    ASSERT_EQ(native->nativeAds.size(), 2u);
    EXPECT_TRUE(native->nativeAds[0]->IsReady());
    EXPECT_TRUE(native->nativeAds[1]->IsReady());
    ASSERT_TRUE(AppOpenAdManager::HasInstance());
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
    ASSERT_TRUE(BannerAdManager::Instance()->_bannerView);
    EXPECT_TRUE(BannerAdManager::Instance()->_bannerView->IsCollapsible());
    EXPECT_FALSE(BannerAdManager::Instance()->_bannerView->IsVisible());  // hidden until a screen asks
    EXPECT_TRUE(log.Contains("Creating banner view"));
    EXPECT_TRUE(log.Contains("Loading banner ad."));
    EXPECT_TRUE(log.Contains("Adapter: com.google.android.gms.ads.MobileAds is initialized."));
    // Unit identifiers are settings and never reach the log in the clear.
    for (const std::string& id :
         {std::string(AdUnitIds::DEFAULT_BANNER), std::string(AdUnitIds::DEFAULT_APP_OPEN),
          AdUnitIds::Native()[0], AdUnitIds::Native()[1]}) {
        EXPECT_EQ(id.size(), 38u);
        EXPECT_FALSE(log.Contains(id)) << id;
        // The first 27 of the 38 characters are searched for as well, so an identifier logged with
        // its end cut off also fails.
        EXPECT_FALSE(log.Contains(id.substr(0, 27))) << id;
    }
    // A second Init has to stop at a warning.
    native->Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "NativeAdManager is already initialised"));
}

TEST_F(AdNetworkManagersTest, BannerFollowsShowBannerAndARequestBeforeTheViewExistsOnlyLogs) {
    auto* ads = root->AddComponent<GameAds>();
    engine::LogCapture log;
    ads->ShowBanner(true);  // the home screen, before the network has started
    EXPECT_TRUE(log.Contains("no banner view to show"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::ERROR, "Banner"));
    StartNetwork();
    // The screen that asked before the banner existed gets it once it is there.
    EXPECT_NE(sdk::BannerView::VisibleBanner(), nullptr);
    EXPECT_GT(BannerAdManager::VisibleHeightOnCanvas(), 100.0f);
    EXPECT_LE(BannerAdManager::VisibleHeightOnCanvas(), 170.0f);
    ads->ShowBanner(false);
    EXPECT_EQ(sdk::BannerView::VisibleBanner(), nullptr);
    // Height follows visibility: a hidden banner takes no room on the canvas, though its view
    // still exists.
    EXPECT_EQ(BannerAdManager::VisibleHeightOnCanvas(), 0.0f);
    // With the switch off, a request to show is refused and isBannerShowing stays false as well.
    SetConfig([](ConfigAds& c) { c.TurnOnBanner = false; });
    ads->ShowBanner(true);
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_EQ(sdk::BannerView::VisibleBanner(), nullptr);
}

TEST_F(AdNetworkManagersTest, AppOpenShowsOnReturnToTheForegroundOnlyWhileFreshAndSwitchedOn) {
    StartNetwork();
    AppOpenAdManager* aoa = AppOpenAdManager::Instance();
    ASSERT_TRUE(aoa->IsAdAvailable());
    AppStateEventNotifier::Notify(true);
    EXPECT_EQ(sdk::AppOpenAd::CurrentAd(), nullptr);  // going away shows nothing
    AppStateEventNotifier::Notify(false);
    ASSERT_NE(sdk::AppOpenAd::CurrentAd(), nullptr);
    sdk::AppOpenAd::CloseCurrent();
    Step(1);  // closing loads the next one
    EXPECT_EQ(sdk::AppOpenAd::CurrentAd(), nullptr);
    ASSERT_TRUE(aoa->IsAdAvailable());

    // An advertisement was just asserted to be available, so only the switch can be what holds it
    // back here.
    SetConfig([](ConfigAds& c) { c.TurnAdsAOA = false; });
    ComeBack();
    EXPECT_EQ(sdk::AppOpenAd::CurrentAd(), nullptr);
    SetConfig([](ConfigAds& c) { c.TurnAdsAOA = true; });

    // Five hours is past the age at which a loaded advertisement may still be shown, so it stops
    // being available although nobody closed it.
    engine::Clock::Advance(std::chrono::hours(5));
    EXPECT_FALSE(aoa->IsAdAvailable());
    ComeBack();
    EXPECT_EQ(sdk::AppOpenAd::CurrentAd(), nullptr);
    // The stale one is replaced, so the next return shows a fresh advertisement.
    Step(1);
    ASSERT_TRUE(aoa->IsAdAvailable());
    ComeBack();
    EXPECT_NE(sdk::AppOpenAd::CurrentAd(), nullptr);
}

TEST_F(AdNetworkManagersTest, AppOpenLoadFailuresRetryTwoSecondsLaterEachTime) {
    Knobs().adNetwork.appOpen.loadFailureRate = 1;
    // Without load time the gaps between failures are the retry waits alone.
    Knobs().adNetwork.appOpen.loadLatency = 0;
    engine::LogCapture log;
    StartNetwork();
    AppOpenAdManager* aoa = AppOpenAdManager::Instance();
    EXPECT_EQ(aoa->timeLoadAOA, 1);
    std::vector<int> failuresAt;  // seconds since the first failure, per later failure
    // The first failure comes about 0.1 seconds into the second that StartNetwork steps, and the
    // loop begins at the end of that second. A wait of 2 seconds therefore ends at 2.1, inside
    // pass 2; the waits of 4 and 6 after it end at 6.1 and 12.1, inside passes 6 and 12.
    for (int s = 1; s <= 12; ++s) {
        const int before = aoa->timeLoadAOA;
        Step(1);
        if (aoa->timeLoadAOA != before) failuresAt.push_back(s);
    }
    EXPECT_EQ(failuresAt, (std::vector<int>{2, 6, 12}));  // after 2, then 4, then 6 seconds
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR,
                             "App open ad failed to load an ad with error : Internal error."));
    ComeBack();
    EXPECT_EQ(sdk::AppOpenAd::CurrentAd(), nullptr);
}

// The network pays in micros; the log and attribution tell the amount in units of the currency.
TEST_F(AdNetworkManagersTest, PaidRevenueIsToldInCurrencyUnits) {
    struct Case {
        const char* format;
        const char* line;
        bool appOpen;
    };
    // The order matters: the banner case starts the network, and the app open case needs the
    // advertisement loaded by that start.
    const Case cases[] = {
        {"banner", "Banner view paid ", false},
        {"app open", "App open ad paid ", true},
    };
    // Attribution and the banner request come before the network starts, because the banner is
    // paid for as soon as it loads on screen.
    AddAttribution();
    root->AddComponent<GameAds>()->ShowBanner(true);  // the banner pays when it loads on screen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        engine::LogCapture log;
        if (c.appOpen)
            ComeBack();
        else
            StartNetwork();
        Step(1);
        std::string told;
        // Searching backwards from position 0 matches only at the start of the text. Of several
        // matching lines the last wins, and what follows the prefix is kept: "App open ad paid
        // 0.012 USD." leaves "0.012 USD.", from which the number and then the currency are read.
        for (const auto& e : log.Entries())
            if (e.text.rfind(c.line, 0) == 0) told = e.text.substr(std::string(c.line).size());
        ASSERT_FALSE(told.empty());
        const double amount = std::stod(told);
        EXPECT_EQ(told.substr(told.find(' ')), " USD.");
        EXPECT_GT(amount, 0.0);
        // A payment of 12000 micros is 0.012 units. Left undivided it would be 12000 and break
        // this limit.
        EXPECT_LT(amount, 0.05) << "an impression pays a fraction of a dollar, not its micros";
        std::vector<nlohmann::ordered_json> revenue;
        for (auto& line : JsonLines("attribution.log"))
            if (line.contains("adRevenue")) revenue.push_back(line);
        ASSERT_FALSE(revenue.empty());
        // The file keeps growing over both cases, so the last revenue record is the one that
        // belongs to this case.
        const auto& last = revenue.back();
        EXPECT_NEAR(last["adRevenue"]["revenue"].get<double>(), amount, 1e-9);
        // The record carries the amount twice, as a number and as text, and both must agree with
        // the log.
        EXPECT_NEAR(std::stod(last["values"]["value"].get<std::string>()), amount, 1e-9);
    }
}
