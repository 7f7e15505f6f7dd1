/*
 * Drives GameAds through simulated mediation and checks what callers, analytics and attribution
 * receive. A request first meets the remote switches, the busy flags, the time cap and the
 * readiness of the ad; if it passes, the ad stays open until the test closes it, and the close or
 * a display failure runs the caller's callback. Refused requests run their callback too, so game
 * flow never waits on an advertisement. Results arrive over frames, so tests step time or frames
 * after closing an ad before they check them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "sdk/AdMediation.h"
#include "sdk/Analytics.h"
#include "sdk/Attribution.h"
#include "tests/game/services/ServicesTest.h"

using sdk::AdMediation;

namespace {
int watchedAds = 0;
// Counts only events for a single watched ad with no character attached, so other quest events
// cannot disturb the totals.
void CountWatch(const EventKey::QuestEvent& e) {
    if (e.QuestID == QuestID::WATCHADS && e.Amount == 1 && e.charID == CharID::NONE) ++watchedAds;
}

class GameAdsTest : public ServicesTest {
  protected:
    // Changes the shared settings in place of a remote update; GameAds sees them at its next
    // request, without a restart.
    void SetConfig(void (*edit)(ConfigAds&)) {
        ConfigAds c = GameServices::ConfigAds();
        edit(c);
        GameServices::SetConfigAds(c);
    }
    // Shows an interstitial and reports whether it showed and how often onCompleted ran.
    bool Inter(const char* position, int* completed) {
        // A null position becomes an absent one, which is a different input from an empty string.
        // The counter is captured by pointer and must outlive the advertisement, as the callback
        // may run at its close.
        return GameAds::Instance()->ShowInterstitial(
            position ? std::optional<std::string>(position) : std::nullopt, [completed] { ++*completed; });
    }
    // The seconds are watching time, which decides whether a reward was earned. The two frames
    // afterwards let the close callbacks reach the game.
    void CloseAfter(float seconds) {
        Step(seconds);
        AdMediation::CloseAd();
        Frames(2);
    }
    float Now() const { return engine::Time::realtimeSinceStartup(); }
    void SetUp() override {
        ServicesTest::SetUp();
        watchedAds = 0;
        // The dispatcher is shared between tests, so TearDown removes the listener again;
        // otherwise later tests would count each event more than once.
        EventDispatcher::AddListener(&CountWatch);
    }
    void TearDown() override {
        EventDispatcher::RemoveListener(&CountWatch);
        ServicesTest::TearDown();
    }
};
}  // namespace

TEST_F(GameAdsTest, TimeCapRefusesInterstitialsTooSoonAfterStartOrEitherAdvertisement) {
    GameAds* ads = StartAds();
    Step(9);
    int completed = 0;
    engine::LogCapture log;
    EXPECT_FALSE(Inter("game_win", &completed));  // ten seconds after start, cap 25
    // A refusal still runs onCompleted, so the caller can carry on to the next screen.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("GameAds Interstitial Too Close Ads :TimeCapping:25"));

    // Brings the time since start to about 26 s, just past the cap of 25.
    Step(16);
    EXPECT_TRUE(Inter("game_win", &completed));
    EXPECT_EQ(completed, 1);
    ASSERT_NE(AdMediation::CurrentAd(), nullptr);
    CloseAfter(1);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(ads->LastTimeShowInter(), Now(), 0.05);

    bool rewarded = false;
    // Requested right after the interstitial closed and still shown: the cap holds back
    // interstitials, not rewarded ads.
    ads->ShowRewarded([&](bool ok) { rewarded = ok; }, std::nullopt, "BtnRevive");
    CloseAfter(11);
    EXPECT_TRUE(rewarded);
    Step(20);
    EXPECT_FALSE(Inter("game_lose", &completed));  // twenty seconds after the rewarded one closed
    // Twenty plus ten seconds gives 30 since the rewarded ad closed, so the cap of 25 no longer
    // applies.
    Step(10);
    EXPECT_TRUE(Inter("game_lose", &completed));
}

TEST_F(GameAdsTest, ACloseCallbackAskingForAnotherAdvertisementMeetsTheCap) {
    GameAds* ads = StartAds();
    Step(30);
    // Starts as true, so a false result proves that the nested request ran and was refused.
    bool chained = true;
    engine::LogCapture log;
    ASSERT_TRUE(ads->ShowInterstitial(
        "game_win", [&] { chained = GameAds::Instance()->ShowInterstitial("game_start", nullptr); }));
    CloseAfter(6);
    // The nested call comes at least 36 s after start, which alone would pass the cap of 25. It is
    // refused because the time of this ad is recorded before onCompleted runs.
    EXPECT_FALSE(chained);
    EXPECT_TRUE(log.Contains("GameAds Interstitial Too Close Ads"));
    // Left empty so that a callback that never ran can be told from one that reported false.
    std::optional<bool> again;
    ads->ShowRewarded(
        [&](bool) {
            GameAds::Instance()->ShowRewarded([&](bool ok) { again = ok; }, std::nullopt, "Victory");
        },
        std::nullopt, "Victory");
    CloseAfter(11);
    EXPECT_EQ(again, false);  // the next one is still loading
    // The busy flag is cleared before the caller's callback runs, so the nested request gets as
    // far as the readiness check and fails there.
    EXPECT_FALSE(log.Contains("[GameAds] Reward Ad is showing"));
    EXPECT_TRUE(log.Contains("GameAds Rewarded IsRewardedAdReady false"));
    EXPECT_FALSE(ads->IsRewardShowing());
}

TEST_F(GameAdsTest, SwitchedOffInterstitialsSucceedAtOnce) {
    StartAds();
    Step(30);
    SetConfig([](ConfigAds& c) { c.TurnOnInter = false; });
    int completed = 0;
    // True with no ad on screen: callers treat the switch as a completed advertisement, and no
    // show event is logged.
    EXPECT_TRUE(Inter("InGame", &completed));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    EXPECT_TRUE(EventsNamed(sdk::Analytics::FILE_NAME, "Interstitial_show").empty());
}

TEST_F(GameAdsTest, TutorialGateHoldsInterstitialsOnTheFirstLevel) {
    struct Case {
        int level;
        bool tutorialAds;
        bool shows;
    };
    // Only level 0 with TurnAdsTutorial off is held back; either a later level or the switch alone
    // lets the ad through.
    for (const Case& c : {Case{0, false, false}, Case{0, true, true}, Case{2, false, true}}) {
        // Gives each case its own number in the trace: 0, 1 and 20.
        SCOPED_TRACE(c.level * 10 + c.tutorialAds);
        // A fresh engine and SDK give each case its own start time and busy flags, so the cap and
        // the previous ad have no influence.
        engine::Runtime::Reset();
        sdk::Sdk::Reset();
        engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                                 [] { sdk::Tick(engine::Time::unscaledDeltaTime()); });
        root = engine::GameObject::Create("Services");
        root->AddComponent<MainThreadDispatcher>();
        AddPlayer(c.level);
        GameServices::SetConfigAds([&] {
            ConfigAds a;
            a.TurnAdsTutorial = c.tutorialAds;
            return a;
        }());
        StartAds();
        Step(30);
        int completed = 0;
        EXPECT_EQ(Inter("game_start", &completed), c.shows);
        EXPECT_EQ(AdMediation::CurrentAd() != nullptr, c.shows);
        // A shown ad keeps its callback until it closes, while a refused one has already run it.
        EXPECT_EQ(completed, c.shows ? 0 : 1);
        AdMediation::CloseAd();
    }
}

TEST_F(GameAdsTest, BusyFlagsRefuseASecondRequest) {
    GameAds* ads = StartAds();
    Step(30);
    int completed = 0;
    ASSERT_TRUE(Inter("game_win", &completed));
    EXPECT_TRUE(ads->IsInterShowing());
    EXPECT_FALSE(Inter("game_win", &completed));
    // This is the callback of the refused request. The first caller's callback is still pending
    // and brings the count to 2 after the close.
    EXPECT_EQ(completed, 1);
    CloseAfter(1);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(ads->IsInterShowing());

    Step(2);
    std::vector<std::string> results;
    ads->ShowRewarded([&](bool ok) { results.push_back(ok ? "first true" : "first false"); }, std::nullopt,
                      "AdsShop");
    ads->ShowRewarded([&](bool ok) { results.push_back(ok ? "second true" : "second false"); }, std::nullopt,
                      "AdsShop");
    EXPECT_EQ(results, (std::vector<std::string>{"second false"}));
    // The quest event is raised when the ad is shown, before any reward, and the refused request
    // adds nothing.
    EXPECT_EQ(watchedAds, 1);
    CloseAfter(11);
    EXPECT_EQ(results, (std::vector<std::string>{"second false", "first true"}));
    EXPECT_FALSE(ads->IsRewardShowing());
}

TEST_F(GameAdsTest, FailedLoadsRetryAfter2To64Seconds) {
    // With failures certain and no latency, the gaps between load attempts are the retry delays
    // alone.
    Knobs().mediation.interstitial.loadFailureRate = 1;
    Knobs().mediation.interstitial.loadLatency = 0;
    engine::LogCapture log;
    AddAttribution();
    GameAds* ads = root->AddComponent<GameAds>();
    ads->Init();
    std::vector<float> loads;
    int seen = 0;
    // Nine attempts give eight gaps. They add up to 2+4+8+16+32+64+64+64 = 254 s, so the limit of
    // 400 only stops a run in which retries have ceased.
    while (loads.size() < 9 && Now() < 400) {
        Frames(1);
        int count = log.Count("GameAds Interstitial Loading....");
        if (count > seen) loads.push_back(Now());
        seen = count;
    }
    ASSERT_EQ(loads.size(), 9u);
    // The delay doubles with each failure and stays at 64 s from the sixth on.
    const std::vector<float> expected{2, 4, 8, 16, 32, 64, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.1f) << i;
    EXPECT_GE(ads->interstitialRetryAttempt, 8);

    // A success resets the count: the next failure retries after 2 seconds again.
    Knobs().mediation.interstitial.loadFailureRate = 0;
    // Longer than the longest delay, so the pending retry is certain to run and now succeeds.
    Step(65);
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
    ASSERT_TRUE(AdMediation::IsInterstitialReady(ads->InterstitialAdUnitId));
    // Removes the cap so that the interstitial below is not refused for its timing.
    SetConfig([](ConfigAds& c) { c.TimeCapping = 0; });
    // Set before the ad is shown, because closing it starts the next load, and that load has to
    // fail.
    Knobs().mediation.interstitial.loadFailureRate = 1;
    int completed = 0;
    ASSERT_TRUE(Inter("game_win", &completed));
    AdMediation::CloseAd();
    Frames(3);
    EXPECT_EQ(ads->interstitialRetryAttempt, 1);
    const float failedAt = Now();
    seen = log.Count("GameAds Interstitial Loading....");
    while (log.Count("GameAds Interstitial Loading....") == seen && Now() < failedAt + 10) Frames(1);
    EXPECT_NEAR(Now() - failedAt, 2, 0.1f);
    EXPECT_EQ(GameAds::RetryDelay(1), 2);
    EXPECT_EQ(GameAds::RetryDelay(6), 64);
    // Two to the power of 40 would be a wait of many thousands of years; the exponent is limited
    // to 6.
    EXPECT_EQ(GameAds::RetryDelay(40), 64);
}

TEST_F(GameAdsTest, RewardedCallsBackWhetherTheRewardWasEarned) {
    struct Case {
        const char* name;
        float closeAfter;
        bool granted;
        bool expected;
    };
    GameAds* ads = StartAds();
    // The reward is earned somewhere between 5 and 11 seconds of watching. The last case watches
    // long enough but gets no reward from the network, so time alone must not count as success.
    for (const Case& c :
         {Case{"closed before the reward", 5, true, false}, Case{"closed after it", 11, true, true},
          Case{"watched, reward withheld", 11, false, false}}) {
        SCOPED_TRACE(c.name);
        Knobs().mediation.rewarded.rewardGranted = c.granted;
        // Gives the ad requested after the previous close time to load.
        Step(1);
        std::optional<bool> result;
        ads->ShowRewarded([&](bool ok) { result = ok; }, std::nullopt, "Victory");
        ASSERT_NE(AdMediation::CurrentAd(), nullptr);
        Step(c.closeAfter);
        // Even after 11 seconds, with the reward earned, the caller hears nothing until the ad
        // closes.
        EXPECT_FALSE(result);
        AdMediation::CloseAd();
        Frames(2);
        EXPECT_EQ(result, c.expected);
        EXPECT_FALSE(ads->IsRewardShowing());
        // The time is recorded on each close, rewarded or not, so an abandoned ad also delays the
        // next interstitial.
        EXPECT_NEAR(ads->LastTimeShowrReward(), Now(), 0.05);
    }
}

TEST_F(GameAdsTest, RewardSwitchGrantsAtOnceWithoutAnAdvertisement) {
    GameAds* ads = StartAds();
    SetConfig([](ConfigAds& c) { c.TurnOnReward = false; });
    std::optional<bool> result;
    ads->ShowRewarded([&](bool ok) { result = ok; },
                      GameEvent::Create("rewarded_video").Add("placement", "DoSpinAds"), "DoSpinAds");
    // The callback runs inside the call itself; no frame has passed.
    EXPECT_EQ(result, true);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
    EXPECT_FALSE(ads->IsRewardShowing());
    // A reward granted by the switch does not count as a watched ad for quests.
    EXPECT_EQ(watchedAds, 0);
    auto logged = EventsNamed(sdk::Analytics::FILE_NAME, "rewarded_video");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["parameters"]["placement"], "DoSpinAds");
    // The caller supplied only the placement; GameAds adds the level to the event, as text.
    EXPECT_EQ(logged[0]["parameters"]["level"], "0");
    EXPECT_EQ(EventsNamed(sdk::Attribution::FILE_NAME, "af_rewarded_ad_eligible").size(), 1u);
    // Eligibility is reported before the switch is consulted, the call to the network only when an
    // ad is really requested.
    EXPECT_TRUE(EventsNamed(sdk::Attribution::FILE_NAME, "af_rewarded_api_called").empty());
}

TEST_F(GameAdsTest, RemoteSwitchOffReachesRewardedRequestsAfterActivation) {
    // Must be written before the services start, because they read it while fetching; the two
    // seconds below cover fetch and activation.
    WriteDataFile("remote_config.json", R"({"config_ads": {"TurnOnReward": false}})");
    AddServices();
    GameAds* ads = StartAds();
    Step(2);
    std::optional<bool> result;
    ads->ShowRewarded([&](bool ok) { result = ok; }, std::nullopt, "ButtonPower");
    EXPECT_EQ(result, true);
    EXPECT_EQ(AdMediation::CurrentAd(), nullptr);
}

TEST_F(GameAdsTest, DisplayFailuresReleaseTheCallerAndReload) {
    Knobs().mediation.interstitial.displayFailureRate = 1;
    Knobs().mediation.rewarded.displayFailureRate = 1;
    GameAds* ads = StartAds();
    Step(30);
    int completed = 0;
    // True means only that the ad was handed over for display. The failure arrives in later frames
    // and then releases the caller.
    EXPECT_TRUE(Inter("game_win", &completed));
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ads->IsInterShowing());
    // A failed display still restarts the time cap.
    EXPECT_NEAR(ads->LastTimeShowInter(), Now(), 0.05);

    std::optional<bool> result;
    ads->ShowRewarded([&](bool ok) { result = ok; }, std::nullopt, "WeaponInGame");
    Frames(2);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(ads->IsRewardShowing());
    // A failed display uses up the loaded ad, so both kinds are loaded again without a new request
    // from the game.
    Step(1);
    EXPECT_TRUE(AdMediation::IsInterstitialReady(ads->InterstitialAdUnitId));
    EXPECT_TRUE(AdMediation::IsRewardedAdReady(ads->RewardedAdUnitId));
}

TEST_F(GameAdsTest, RevenueAndStepsReachAnalyticsAndAttribution) {
    AddServices();
    PlayerData& player = AddPlayer(4);
    engine::LogCapture log;
    GameAds* ads = StartAds();
    Step(30);
    int completed = 0;
    ASSERT_TRUE(Inter("game_win", &completed));
    CloseAfter(6);
    std::optional<bool> result;
    ads->ShowRewarded([&](bool ok) { result = ok; },
                      GameEvent::Create("WeaponInGame").Add("CharID", "WEAPON_1"), "WeaponInGame");
    CloseAfter(11);
    EXPECT_EQ(result, true);
    EXPECT_EQ(player.TurnWatchReward, 1);

    auto impressions = EventsNamed(sdk::Analytics::FILE_NAME, "ad_impression");
    ASSERT_EQ(impressions.size(), 2u);
    const auto& p = impressions[0]["parameters"];
    std::vector<std::string> keys;
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    // The names are not alphabetical, so this compares the order in which they were written.
    // Adding or moving a parameter breaks it.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                              "value", "currency"}));
    EXPECT_EQ(p["ad_platform"], "AppLovin");
    EXPECT_EQ(p["ad_unit_name"], ads->InterstitialAdUnitId);
    // Despite its name, ad_format carries the position the caller passed in.
    EXPECT_EQ(p["ad_format"], "game_win");
    EXPECT_TRUE(p["value"].is_number_float());
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_EQ(impressions[1]["parameters"]["ad_format"], "WeaponInGame");
    auto shown = EventsNamed(sdk::Analytics::FILE_NAME, "Interstitial_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["parameters"]["level"], "4");
    auto weapon = EventsNamed(sdk::Analytics::FILE_NAME, "WeaponInGame");
    ASSERT_EQ(weapon.size(), 1u);
    EXPECT_EQ(weapon[0]["parameters"]["CharID"], "WEAPON_1");
    EXPECT_EQ(weapon[0]["parameters"]["level"], "4");

    for (const char* name : {"af_inters_api_called", "af_inters_displayed", "af_rewarded_ad_eligible",
                             "af_rewarded_api_called", "af_rewarded_ad_displayed"}) {
        EXPECT_EQ(EventsNamed(sdk::Attribution::FILE_NAME, name).size(), 1u) << name;
    }
    EXPECT_GE(EventsNamed(sdk::Attribution::FILE_NAME, "af_inters_ad_eligible").size(), 2u);
    int revenues = 0;
    for (auto& line : JsonLines(sdk::Attribution::FILE_NAME)) {
        // Attribution events and revenue records share one file, and only the latter have this
        // key. One interstitial and one rewarded ad give two.
        if (!line.contains("adRevenue")) continue;
        ++revenues;
        EXPECT_EQ(line["adRevenue"]["mediationNetwork"], "ApplovinMax");
        EXPECT_EQ(line["values"]["ad_platform"], "AppLovin");
    }
    EXPECT_EQ(revenues, 2);

    // Keys and ad units stay out of the game's log.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(ads->InterstitialAdUnitId), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(ads->RewardedAdUnitId), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(ads->MediationSdkKey), std::string::npos) << entry.text;
    }
}

TEST_F(GameAdsTest, FailedStartUpLeavesNothingToShow) {
    Knobs().mediation.initSucceeds = false;
    Knobs().mediation.countryCode = "BR";
    engine::LogCapture log;
    GameAds* ads = StartAds();
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "BR"));
    Step(30);
    int completed = 0;
    // At 30 s the cap has passed, so the refusal comes from having no loaded ad, and the callback
    // still runs once.
    EXPECT_FALSE(Inter("game_win", &completed));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("GameAds Interstitial IsInterstitialReady false"));
    std::optional<bool> result;
    ads->ShowRewarded([&](bool ok) { result = ok; }, std::nullopt, "BtnRevive");
    EXPECT_EQ(result, false);
}

TEST_F(GameAdsTest, WorldMapRequestWithoutPositionLogsAnEmptyPlacement) {
    StartAds();
    Step(30);
    int completed = 0;
    EXPECT_TRUE(Inter(nullptr, &completed));
    // The absent position reaches both the network and analytics as empty text, so the parameter
    // is present in each show event.
    EXPECT_EQ(AdMediation::CurrentAd()->placement(), "");
    auto shown = EventsNamed(sdk::Analytics::FILE_NAME, "Interstitial_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["parameters"]["placement"], "");
}

TEST_F(GameAdsTest, BannerAndAppOpenFollowTheirSwitches) {
    GameAds* ads = StartAds();
    std::vector<bool> requested;
    ads->showBannerView = [&](bool show) { requested.push_back(show); };
    ads->ShowBanner(true);
    EXPECT_TRUE(ads->isBannerShowing);
    SetConfig([](ConfigAds& c) { c.TurnOnBanner = false; });
    ads->ShowBanner(true);
    EXPECT_FALSE(ads->isBannerShowing);
    // The second request to show was turned into a hide, so a banner already on screen goes away
    // once its switch is off.
    EXPECT_EQ(requested, (std::vector<bool>{true, false}));

    engine::LogCapture log;
    EXPECT_FALSE(ads->TryShowAppOpenAd(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "[GameAds] App open ad not initialized!"));
    SetConfig([](ConfigAds& c) { c.TurnAdsAOA = false; });
    // Drops the earlier warning, since the switched-off path has to return false without logging a
    // thing.
    log.Clear();
    EXPECT_FALSE(ads->TryShowAppOpenAd(nullptr));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GameAdsTest, AdUnitsComeFromSettingsWhenSet) {
    // Stored before StartAds, since the unit is taken from settings during start-up and loaded at
    // once.
    engine::PlayerPrefs::SetString(GameAds::INTERSTITIAL_UNIT_SETTING, "00000000000000aa");
    GameAds* ads = StartAds();
    EXPECT_EQ(ads->InterstitialAdUnitId, "00000000000000aa");
    EXPECT_TRUE(AdMediation::IsInterstitialReady("00000000000000aa"));
}
