#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/data/DataManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Clock;

// Starts of the game under a clock that moves: a day online counts once, only for a later date.
class ClockTableTest : public testing_support::EngineFixture {
  protected:
    static Clock::TimePoint At(const std::string& text) {
        Clock::TimePoint t;
        EXPECT_TRUE(Clock::ParseLocal(text, t)) << text;
        return t;
    }
    // One start of the game on the same data folder; returns the days online after it.
    int StartAt(const std::string& when) {
        Clock::Set(At(when));
        auto* go = engine::GameObject::Create("DataManager");
        auto* manager = go->AddComponent<DataManager>();
        manager->Initialize();
        Frames(1);
        const int days = manager->PlayerData().saveTime.dayOnline;
        manager->SaveData();
        engine::GameObject::Destroy(go);
        Frames(1);
        return days;
    }
};

TEST_F(ClockTableTest, ADayCountsOnceAndOnlyWhenLaterThanAnySeen) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> starts;  // clock, days online after that start
    } cases[] = {
        {"back a day",
         {{"2026-03-10 09:00:00", 0},
          {"2026-03-09 09:00:00", 0},
          {"2026-03-10 20:00:00", 0},
          {"2026-03-11 08:00:00", 1}}},
        {"back and forth over restarts",
         {{"2026-03-10 09:00:00", 0},
          {"2026-03-11 09:00:00", 1},
          {"2026-03-10 09:00:00", 1},
          {"2026-03-11 09:00:00", 1},
          {"2026-03-09 09:00:00", 1},
          {"2026-03-11 23:00:00", 1},
          {"2026-03-12 00:30:00", 2}}},
        {"a gap of days counts once", {{"2026-03-10 09:00:00", 0}, {"2026-03-20 09:00:00", 1}}},
        {"early years", {{"1970-01-02 12:00:00", 0}, {"1970-01-03 12:00:00", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dataDir / DataManager::FILE_DATA_NAME);
        for (const auto& [when, days] : c.starts) EXPECT_EQ(StartAt(when), days) << when;
    }
}

TEST_F(ClockTableTest, DatesTheGameCannotKeepAreRefusedNotComputed) {
    const struct {
        const char* text;
        bool kept;
    } cases[] = {{"1600-01-01 00:00:00", false}, {"1970-01-01 00:00:00", true},
                 {"2199-12-31 23:00:00", true},  {"2262-04-11 00:00:00", false},
                 {"2263-01-01 00:00:00", false}, {"9999-12-31 23:59:59", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveDate::Parse(c.text).has_value(), c.kept);
        Clock::TimePoint t;
        EXPECT_EQ(Clock::ParseLocal(c.text, t), c.kept);
        // As a date inside the record: refused like any bad field, the rest of the record kept.
        std::filesystem::remove(dataDir / DataManager::FILE_DATA_NAME);
        std::ofstream(dataDir / DataManager::FILE_DATA_NAME)
            << R"({"Level": 9, "saveTime": {"firstTime": ")" << c.text << R"(", "lastTimeOnline": ")"
            << c.text << R"(", "dayOnline": 3}, "SpinSave": {"str_timeStart": ")" << c.text << R"("}})";
        Clock::Set(At("2026-05-01 10:00:00"));
        PlayerData data = PlayerData::FromJson(
            nlohmann::json::parse(*engine::FileUtil::ReadAll(dataDir / DataManager::FILE_DATA_NAME)));
        EXPECT_EQ(data.Level, 9);
        EXPECT_EQ(data.saveTime.firstTime == c.text, c.kept);
        EXPECT_EQ(data.SpinSave.str_timeStart == c.text, c.kept);
        data.saveTime.CheckDayOnline();
        (void)data.SpinSave.CanGetFree();
        (void)data.QuestMSave.GetTimeCountDown();
        data.QuestMSave.CompareDate();
    }
}

TEST_F(ClockTableTest, AHugeClockJumpIsRefusedAndNothingOverflows) {
    Clock::Set(At("2026-05-01 10:00:00"));
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(24 * 100000)));
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(-24 * 100000)));
    EXPECT_EQ(SaveDate::Format(Clock::Now()).substr(0, 10), "2026-05-01");
    EXPECT_TRUE(Clock::Advance(std::chrono::hours(24 * 30)));
    EXPECT_EQ(SaveDate::Format(Clock::Now()).substr(0, 10), "2026-05-31");
    EXPECT_EQ(StartAt("2199-12-31 12:00:00"), 0);
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(24 * 2)));
    EXPECT_EQ(SaveDate::DaysBetween(At("1900-01-02 00:00:00"), At("2199-12-30 00:00:00")), 109570);
}

TEST_F(ClockTableTest, CountersStopAtTheLargestInt) {
    PlayerData data = PlayerData::CreateNew();
    data.PassLevel(INT_MAX);
    EXPECT_EQ(data.Level, INT_MAX);
    data.GetItemSaveByItemId(ItemID::COIN).amount = INT_MAX - 1;
    data.AddItem(ItemStack(ItemID::COIN, 5));
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, INT_MAX);
    data.saveTime.dayOnline = INT_MAX;
    data.saveTime.lastTimeOnline = "2026-01-01 00:00:00";
    Clock::Set(At("2026-01-05 10:00:00"));
    data.saveTime.CheckDayOnline();
    EXPECT_EQ(data.saveTime.dayOnline, INT_MAX);
}

}  // namespace
