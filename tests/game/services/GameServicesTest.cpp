/*
 * Drives GameServices through the ServicesTest fixture: the tests store settings or write a remote
 * config file, add the service, step frames and read the results back. A fetched value passes from
 * the file through activation into a typed record, which PlayerPrefs also keeps as JSON text. The
 * event tests read the analytics file line by line, where a dropped event shows as a missing line.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "sdk/Analytics.h"
#include "sdk/RemoteConfig.h"
#include "tests/game/services/ServicesTest.h"

using engine::PlayerPrefs;

TEST_F(ServicesTest, RecordsComeFromStoredSettingsOrAreStoredAsDefaults) {
    EXPECT_FALSE(PlayerPrefs::HasKey("config_ads"));
    EXPECT_EQ(GameServices::ConfigAds().TimeCapping, 25);
    // Reading the record is what stored it: the key did not exist two lines earlier, and now it
    // holds the default record as text.
    EXPECT_EQ(PlayerPrefs::GetString("config_ads"), ConfigAds{}.ToJson());
    ConfigRate rate;
    rate.LoopRate = 3;
    GameServices::SetConfigRate(rate);
    EXPECT_EQ(GameServices::ConfigRate().LoopRate, 3);

    // Stored text that does not parse must not reach the caller. The read logs an error with the
    // key, returns the defaults and replaces the broken text with them. The capture has to exist
    // before the read to see that error.
    PlayerPrefs::SetString("config_ads", "{broken");
    engine::LogCapture log;
    EXPECT_TRUE(GameServices::ConfigAds().TurnOnInter);
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "config_ads"));
    EXPECT_EQ(PlayerPrefs::GetString("config_ads"), ConfigAds{}.ToJson());
}

TEST_F(ServicesTest, FirstStartWithoutNetworkStoresTheDefaults) {
    // With no network there is nothing to fetch, yet start-up must still complete, so a first
    // launch offline ends with both default records in the settings.
    Knobs().network = "none";
    auto* services = AddServices();
    Step(3);
    EXPECT_TRUE(services->IsInitialized());
    EXPECT_EQ(GameServices::ConfigAds().TimeCapping, 25);
    EXPECT_EQ(PlayerPrefs::GetString("config_ads"), ConfigAds{}.ToJson());
    EXPECT_EQ(PlayerPrefs::GetString("config_rate"), ConfigRate{}.ToJson());
}

TEST_F(ServicesTest, AnOfflineRestartKeepsTheLastFetchedRecords) {
    WriteDataFile(sdk::RemoteConfig::FILE_NAME, R"({"config_ads": {"TimeCapping": 40}})");
    AddServices();
    Step(3);
    ASSERT_EQ(GameServices::ConfigAds().TimeCapping, 40);
    PlayerPrefs::Save();

    // Next run, no network: the service still has the values it activated last time.
    engine::Runtime::Reset();
    MainThreadDispatcher::Clear();
    sdk::Sdk::Reset();
    PlayerPrefs::Reload();
    Knobs().network = "none";
    engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                             [] { sdk::Tick(engine::Time::unscaledDeltaTime()); });
    // The restart leaves nothing of the old run to build on, so the tick hook, the root object and
    // the dispatcher are all made again. AddServices attaches to root, which therefore has to
    // point to the new object first.
    root = engine::GameObject::Create("Services");
    root->AddComponent<MainThreadDispatcher>();
    auto* services = AddServices();
    Step(3);
    EXPECT_TRUE(services->IsInitialized());
    EXPECT_EQ(GameServices::ConfigAds().TimeCapping, 40);
}

TEST_F(ServicesTest, FetchedRecordsReplaceTheStoredOnesAndAreFilledWithDefaults) {
    ConfigAds earlier;
    earlier.TimeCapping = 90;
    earlier.TurnOnBanner = false;
    GameServices::SetConfigAds(earlier);
    // One record comes as a string holding JSON and the other as a nested object; both forms must
    // be read. TimeClearRoom has the wrong type on purpose.
    WriteDataFile(sdk::RemoteConfig::FILE_NAME,
                  R"({"config_ads": "{\"TurnOnReward\": false, \"TimeClearRoom\": \"soon\"}",
                      "config_rate": {"LoopRate": 2}})");
    AddServices();
    engine::LogCapture log;
    EXPECT_EQ(GameServices::ConfigAds().TimeCapping, 90);  // the earlier run's values serve until activation
    Step(3);
    ConfigAds now = GameServices::ConfigAds();
    EXPECT_FALSE(now.TurnOnReward);
    // The fetched record is filled from the defaults and not from the stored one: TimeCapping is
    // absent from the file, so it goes from 90 to 25, not to the earlier 90.
    EXPECT_EQ(now.TimeCapping, 25);
    EXPECT_TRUE(now.TurnOnBanner);
    EXPECT_EQ(now.TimeClearRoom, 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "config_ads.TimeClearRoom"));
    EXPECT_EQ(GameServices::ConfigRate().LoopRate, 2);
    EXPECT_EQ(GameServices::ConfigRate().LevelStartRate, 1);
}

TEST_F(ServicesTest, StartUpContinuesOnlyThroughTheMainThreadQueue) {
    engine::Object::Destroy(dispatcher);
    Frames(1);
    auto* services = AddServices();
    Step(2);
    EXPECT_FALSE(services->IsInitialized());
    // With no dispatcher to drain it, the start-up continuation waits in the queue. The queue does
    // not belong to a dispatcher object, so a new one picks up the waiting action.
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), 1u);
    root->AddComponent<MainThreadDispatcher>();
    Frames(2);
    EXPECT_TRUE(services->IsInitialized());
}

TEST_F(ServicesTest, EventsBeforeTheDependencyCheckAnswersAreDropped) {
    auto* services = AddServices();
    GameServices::LogEvent(GameEvent::Create("early"));
    GameServices::SetProperty("total_spent", "5");
    Step(1);
    ASSERT_TRUE(services->IsInitialized());
    GameServices::LogEvent(GameEvent::Create("user_interact").Add("position", "Home"));
    auto lines = JsonLines(sdk::Analytics::FILE_NAME);
    // One line proves that the early event was dropped rather than held back and sent after
    // start-up.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "user_interact");
    EXPECT_EQ(lines[0]["parameters"]["position"], "Home");
}

TEST_F(ServicesTest, FailedDependencyCheckDropsEventsForTheRun) {
    Knobs().services.dependencyStatus = "unavailable_updaterequired";
    engine::LogCapture log;
    auto* services = AddServices();
    Step(3);
    EXPECT_FALSE(services->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "unavailable_updaterequired"));
    GameServices::LogEvent(GameEvent::Create("user_interact"));
    EXPECT_TRUE(JsonLines(sdk::Analytics::FILE_NAME).empty());
    // Remote reads still work after a failed check, but they give the caller's default.
    EXPECT_EQ(services->GetLongValue("anything", 7), 7);
}

TEST_F(ServicesTest, EventsGoOutWhenNoServicesObjectExists) {
    GameServices::LogEvent(GameEvent::Create("coin_earn").Add("value", 50).Add("position", "spin_panel"));
    auto lines = JsonLines(sdk::Analytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u);
    // Number parameters are written as text, so the value is compared with "50" and not 50.
    EXPECT_EQ(lines[0]["parameters"]["value"], "50");
}

TEST_F(ServicesTest, TypedRemoteReadsFallBackToTheirDefault) {
    WriteDataFile(sdk::RemoteConfig::FILE_NAME, R"({"count": 12, "ratio": 0.5, "flag": "on", "name": "x"})");
    auto* services = AddServices();
    EXPECT_EQ(services->GetLongValue("count", 1), 1);  // not started yet
    Step(3);
    engine::LogCapture log;
    EXPECT_EQ(services->GetLongValue("count", 1), 12);
    EXPECT_DOUBLE_EQ(services->GetDoubleValue("ratio", 1), 0.5);
    EXPECT_FLOAT_EQ(services->GetFloatValue("ratio", 1), 0.5f);
    EXPECT_TRUE(services->GetBooleanValue("flag", false));
    EXPECT_EQ(services->GetStringValue("name", "d"), "x");
    EXPECT_EQ(services->GetStringValue("missing", "d"), "d");
    // The key exists but "x" is no number, so the default 4 is returned with a warning that names
    // the key.
    EXPECT_EQ(services->GetLongValue("name", 4), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "name"));
}
