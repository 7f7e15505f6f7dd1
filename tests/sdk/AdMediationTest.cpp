#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/AdMediation.h"
#include "tests/sdk/SdkTest.h"

using sdk::AdMediation;

namespace {
// Both slots use the same identifier, so a check that one is ready and the other is not shows that
// they are kept apart by kind and not by unit.
const std::string UNIT = "0123456789abcdef";

// Records every notification of both slots as one line each.
class MediationTest : public SdkTest {
  protected:
    void SetUp() override {
        SdkTest::SetUp();
        // With no start-up latency the short tick in StartSdk is enough to finish the start.
        Knobs().mediation.initLatency = 0;
        Knobs().mediation.interstitial.loadLatency = 1;
        Knobs().mediation.rewarded.loadLatency = 1;
        Knobs().mediation.rewarded.countdown = 3;
        Record(AdMediation::Interstitial(), "inter");
        Record(AdMediation::Rewarded(), "reward");
        AdMediation::OnSdkInitializedEvent().Connect([this](const AdMediation::SdkConfiguration& c) {
            events.push_back(std::string("init ") + (c.isSuccessfullyInitialized ? "ok " : "failed ") +
                             c.countryCode);
        });
    }
    // Connects one handler per notification of a slot. They run long after this returns, so the
    // tag is captured by copy. A reset of the SDK or of the mediation drops them, and a test that
    // resets has to record again.
    void Record(AdMediation::FullScreenEvents& e, std::string tag) {
        e.OnAdLoadedEvent.Connect(
            [=, this](const std::string&, const AdMediation::AdInfo&) { events.push_back(tag + " loaded"); });
        e.OnAdLoadFailedEvent.Connect([=, this](const std::string&, const AdMediation::ErrorInfo& err) {
            events.push_back(tag + " load failed " + std::to_string(err.code));
        });
        e.OnAdDisplayedEvent.Connect([=, this](const std::string&, const AdMediation::AdInfo&) {
            events.push_back(tag + " displayed");
        });
        e.OnAdDisplayFailedEvent.Connect(
            [=, this](const std::string&, const AdMediation::ErrorInfo& err, const AdMediation::AdInfo&) {
                events.push_back(tag + " display failed " + std::to_string(err.code));
            });
        e.OnAdHiddenEvent.Connect(
            [=, this](const std::string&, const AdMediation::AdInfo&) { events.push_back(tag + " hidden"); });
        e.OnAdRevenuePaidEvent.Connect([=, this](const std::string&, const AdMediation::AdInfo& info) {
            events.push_back(tag + " revenue " + info.placement);
            // Kept from the revenue event only, for tests that check more than the placement.
            lastInfo = info;
        });
        e.OnAdReceivedRewardEvent.Connect(
            [=, this](const std::string&, const AdMediation::Reward&, const AdMediation::AdInfo&) {
                events.push_back(tag + " reward");
            });
    }
    // Ends by clearing the lines, so the "init" one never shows up in a test's expected events.
    // Tests may call it again on an SDK that is already started.
    void StartSdk() {
        AdMediation::SetSdkKey("key");
        AdMediation::InitializeSdk();
        Tick(0.02);
        events.clear();
    }
    std::vector<std::string> events;
    AdMediation::AdInfo lastInfo;
};
}  // namespace

TEST_F(MediationTest, StartUpReportsSuccessOrFailureWithTheCountry) {
    StartSdk();
    EXPECT_TRUE(AdMediation::IsInitialized());

    // The reset drops the handlers connected in SetUp, so the one for the start is connected again
    // below, and exactly one line is expected. The country is reported even though the start
    // fails.
    sdk::Sdk::Reset();
    Knobs().mediation.initSucceeds = false;
    Knobs().mediation.countryCode = "FR";
    Knobs().mediation.initLatency = 0;
    AdMediation::OnSdkInitializedEvent().Connect([this](const AdMediation::SdkConfiguration& c) {
        events.push_back(std::string("init ") + (c.isSuccessfullyInitialized ? "ok " : "failed ") +
                         c.countryCode);
    });
    AdMediation::SetSdkKey("key");
    AdMediation::InitializeSdk();
    Tick(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"init failed FR"}));
    EXPECT_FALSE(AdMediation::IsInitialized());
}

TEST_F(MediationTest, LoadTakesItsLatencyThenIsReady) {
    StartSdk();
    AdMediation::LoadInterstitial(UNIT);
    // The load takes 1 s: 0.9 falls short of it, and 0.9 + 0.2 = 1.1 is past it.
    Tick(0.9);
    EXPECT_FALSE(AdMediation::IsInterstitialReady(UNIT));
    Tick(0.2);
    EXPECT_TRUE(AdMediation::IsInterstitialReady(UNIT));
    EXPECT_FALSE(AdMediation::IsRewardedAdReady(UNIT));
    EXPECT_EQ(events, (std::vector<std::string>{"inter loaded"}));
}

TEST_F(MediationTest, LoadFailuresCarryTheirCause) {
    struct Case {
        const char* name;
        bool initialise;
        std::string network;
        double failureRate;
        int code;
    };
    // Each row leaves a single cause standing: a failure rate of 1 on a working network, no
    // network with a rate of 0, and an SDK that was not started although the network works.
    for (const Case& c : {Case{"no fill", true, "wifi", 1.0, AdMediation::ERROR_NO_FILL},
                          Case{"offline", true, "none", 0.0, AdMediation::ERROR_NO_NETWORK},
                          Case{"not started", false, "wifi", 0.0, AdMediation::ERROR_NOT_INITIALIZED}}) {
        SCOPED_TRACE(c.name);
        // Back to the state before the start, which the last row depends on. It also drops the
        // handlers, so the rewarded slot is recorded anew and gives one line per failure.
        AdMediation::ResetState();
        events.clear();
        Record(AdMediation::Rewarded(), "reward");
        Knobs().network = c.network;
        Knobs().mediation.rewarded.loadFailureRate = c.failureRate;
        if (c.initialise) StartSdk();
        AdMediation::LoadRewardedAd(UNIT);
        Tick(1.1);
        EXPECT_EQ(events, (std::vector<std::string>{"reward load failed " + std::to_string(c.code)}));
        EXPECT_FALSE(AdMediation::IsRewardedAdReady(UNIT));
    }
}

TEST_F(MediationTest, InterstitialShowsItsOverlayUntilClosed) {
    StartSdk();
    AdMediation::LoadInterstitial(UNIT);
    Tick(1.1);
    // Drops the "inter loaded" line so that the comparison below begins at the show.
    events.clear();
    AdMediation::ShowInterstitial(UNIT, "game_win");
    ASSERT_NE(AdMediation::CurrentAd(), nullptr);
    EXPECT_EQ(AdMediation::CurrentAd()->placement(), "game_win");
    // Showing uses up the loaded advertisement at once, before any tick.
    EXPECT_FALSE(AdMediation::IsInterstitialReady(UNIT));
    Tick(2);
    EXPECT_EQ(events, (std::vector<std::string>{"inter displayed", "inter revenue game_win"}));
    EXPECT_EQ(lastInfo.adUnitIdentifier, UNIT);
    EXPECT_GT(lastInfo.revenue, 0);
    // 3 seconds left after 2 means a countdown of 5. The steps below reach 4.9 s, still open, and
    // then 5.1 s, closed.
    EXPECT_EQ(AdMediation::CurrentAd()->RemainingSeconds(), 3);
    Tick(2.9);
    ASSERT_NE(AdMediation::CurrentAd(), nullptr) << "open until its countdown ends";
    Tick(0.2);  // closes by itself, in a window as headless
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    // One more short tick lets the hidden notification arrive.
    Tick(0.02);
    EXPECT_EQ(events.back(), "inter hidden");
}

TEST_F(MediationTest, RewardIsGrantedOnlyWhenTheCountdownEnds) {
    struct Case {
        const char* name;
        double closeAfter;
        bool granted;
        std::vector<std::string> expected;
    };
    // The countdown is 3 s, so 2.0 closes too early for a reward and 3.5 is past the end. Revenue
    // is paid in every case since it comes with the display. When there is a reward, it is
    // reported before the advertisement is hidden.
    for (const Case& c :
         {Case{"closed early", 2.0, true, {"reward displayed", "reward revenue Victory", "reward hidden"}},
          Case{"watched",
               3.5,
               true,
               {"reward displayed", "reward revenue Victory", "reward reward", "reward hidden"}},
          Case{"watched, no reward",
               3.5,
               false,
               {"reward displayed", "reward revenue Victory", "reward hidden"}}}) {
        SCOPED_TRACE(c.name);
        Knobs().mediation.rewarded.rewardGranted = c.granted;
        StartSdk();
        AdMediation::LoadRewardedAd(UNIT);
        Tick(1.1);
        events.clear();
        AdMediation::ShowRewardedAd(UNIT, "Victory");
        Tick(c.closeAfter);
        // Ends the early case. The watched cases have run past their countdown by now, and still
        // only one "reward hidden" line is expected.
        AdMediation::CloseAd();
        Tick(0.02);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(MediationTest, VirtualTimeClosesTheAdvertisementAtTheEndOfItsCountdown) {
    sdk::Sdk::Init({7, true, true});
    // The reset drops the handlers from SetUp, so the rewarded slot is recorded again, and the
    // knobs are set after it.
    sdk::Sdk::Reset();
    Knobs().mediation.initLatency = 0;
    Knobs().mediation.rewarded.loadLatency = 0;
    Knobs().mediation.rewarded.countdown = 3;
    Record(AdMediation::Rewarded(), "reward");
    StartSdk();
    AdMediation::LoadRewardedAd(UNIT);
    Tick(0.05);
    events.clear();
    AdMediation::ShowRewardedAd(UNIT, "DoSpinAds");
    Tick(2.9);
    EXPECT_NE(AdMediation::CurrentAd(), nullptr);
    // 2.9 + 0.2 = 3.1 s passes the countdown of 3. CloseAd is not called: the advertisement closes
    // by itself, and the reward and the hidden line are there without a further tick.
    Tick(0.2);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"reward displayed", "reward revenue DoSpinAds",
                                                "reward reward", "reward hidden"}));
}

TEST_F(MediationTest, ShowingWithoutAReadyAdOrOverAnotherFailsToDisplay) {
    StartSdk();
    // Nothing has been loaded, so the show ends in a notification with the not-ready code and
    // opens no advertisement.
    AdMediation::ShowInterstitial(UNIT, "game_start");
    Tick(0.02);
    EXPECT_EQ(events, (std::vector<std::string>{"inter display failed " +
                                                std::to_string(AdMediation::ERROR_AD_NOT_READY)}));
    AdMediation::LoadInterstitial(UNIT);
    AdMediation::LoadRewardedAd(UNIT);
    Tick(1.1);
    events.clear();
    AdMediation::ShowInterstitial(UNIT, "game_start");
    // The rewarded advertisement is loaded, so the open interstitial is the only reason left to
    // refuse it. One advertisement can be open at a time across both slots.
    AdMediation::ShowRewardedAd(UNIT, "Victory");
    Tick(0.02);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "inter displayed", "inter revenue game_start",
                          "reward display failed " + std::to_string(AdMediation::ERROR_ALREADY_SHOWING)}));
}

TEST_F(MediationTest, DisplayFailureRateFailsTheShowAndFreesTheSlot) {
    // A rate of 1 makes every show fail, so the outcome does not depend on chance.
    Knobs().mediation.interstitial.displayFailureRate = 1;
    StartSdk();
    AdMediation::LoadInterstitial(UNIT);
    Tick(1.1);
    events.clear();
    AdMediation::ShowInterstitial(UNIT, "InGame");
    Tick(0.02);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"inter display failed " +
                                                std::to_string(AdMediation::ERROR_DISPLAY_FAILED)}));
    // The failed show has used up the loaded advertisement, and the slot needs a new load.
    EXPECT_FALSE(AdMediation::IsInterstitialReady(UNIT));
}

TEST_F(MediationTest, SameSeedServesTheSameNetworksAndRevenue) {
    auto run = [this] {
        // Both runs begin with a reset, so the second draws its networks and revenues from the
        // start again instead of carrying on where the first stopped.
        sdk::Sdk::Reset();
        Knobs().mediation.interstitial.loadLatency = 0;
        Knobs().mediation.initLatency = 0;
        std::vector<std::string> seen;
        // The handler writes to the local list by reference, so no advertisement may pay after run
        // returns; each one is therefore closed inside the loop.
        AdMediation::Interstitial().OnAdRevenuePaidEvent.Connect(
            [&](const std::string&, const AdMediation::AdInfo& i) {
                seen.push_back(i.networkName + std::to_string(i.revenue));
            });
        AdMediation::SetSdkKey("key");
        AdMediation::InitializeSdk();
        Tick(0.02);
        // Each round loads, shows and closes one advertisement. Even without latency the load
        // needs a tick to answer, and the open one has to be closed before the next can be shown.
        for (int i = 0; i < 5; ++i) {
            AdMediation::LoadInterstitial(UNIT);
            Tick(0.02);
            AdMediation::ShowInterstitial(UNIT, "p");
            Tick(0.02);
            AdMediation::CloseAd();
            Tick(0.02);
        }
        return seen;
    };
    auto first = run();
    // Without this check two empty runs would compare as equal.
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(first, run());
}

// Rewarded cards only: interstitials never fill, a rewarded advertisement is a card of at most
// CARD_SECONDS that still pays its reward.
TEST_F(MediationTest, RewardedCardsOnlyLeaveInterstitialsUnfilledAndKeepTheReward) {
    Knobs().adStandIns = sdk::SdkConfig::AD_STAND_INS_CARD;
    // Longer than a card may last, so the check of the remaining seconds proves that the card's
    // limit wins over this countdown.
    Knobs().mediation.rewarded.countdown = 10;
    StartSdk();
    AdMediation::LoadInterstitial(UNIT);
    AdMediation::LoadRewardedAd(UNIT);
    Tick(1.1);
    // The interstitial fails as unfilled although no failure rate was set: the card mode alone
    // causes it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"inter load failed " + std::to_string(AdMediation::ERROR_NO_FILL),
                                        "reward loaded"}));
    EXPECT_FALSE(AdMediation::IsInterstitialReady(UNIT));
    events.clear();
    AdMediation::ShowRewardedAd(UNIT, "Victory");
    Tick(0.05);
    ASSERT_NE(AdMediation::CurrentAd(), nullptr);
    EXPECT_LE(AdMediation::CurrentAd()->RemainingSeconds(), static_cast<int>(sdk::SdkConfig::CARD_SECONDS));
    // Together with the 0.05 s above this is past the end of even the longest card, so the reward
    // is due before the close.
    Tick(sdk::SdkConfig::CARD_SECONDS);
    AdMediation::CloseAd();
    Tick(0.02);
    EXPECT_EQ(events, (std::vector<std::string>{"reward displayed", "reward revenue Victory", "reward reward",
                                                "reward hidden"}));
}
