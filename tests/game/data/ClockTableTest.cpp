/*
 * Starts the game again and again on one save file under a clock that the tests set, and checks
 * what each start leaves: days online, login events and the wait for the free spin. StartAt runs
 * one whole start and saves at its end, so state passes from row to row through the file, as it
 * would between real sessions. Further tests cover dates outside the supported range, refused
 * clock jumps and counters at their largest value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/FileUtil.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/meta/ListenerManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Clock;

int logins = 0;
void CountLogin(const EventKey::QuestEvent& e) {
    if (e.QuestID == QuestID::LOGIN) logins += e.Amount;
}

// The zone of the test process for one case; restored afterwards.
class Zone {
  public:
    explicit Zone(const char* name) {
        // Copied into a string at once, since the text getenv points to may change when setenv
        // runs. An unset TZ leaves the optional empty, and the destructor then removes the
        // variable instead of setting it.
        if (const char* old = std::getenv("TZ")) before = old;
        if (name) setenv("TZ", name, 1);
        // Makes the C library take up the new zone now; localtime_r need not look at TZ by itself.
        tzset();
    }
    ~Zone() {
        if (before)
            setenv("TZ", before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> before;
};

// Starts of the game on one data folder under a clock that moves. Each start counts the day online,
// opens the quest screen (renewals) and the wheel's timer, and may take a free spin.
class ClockTableTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        EventDispatcher::Clear();
        EventDispatcher::AddListener(&CountLogin);
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    static Clock::TimePoint At(const std::string& text) {
        Clock::TimePoint t;
        EXPECT_TRUE(Clock::ParseLocal(text, t)) << text;
        return t;
    }
    static Clock::TimePoint Utc(const std::string& text) {
        Clock::TimePoint t;
        EXPECT_TRUE(Clock::ParseUtc(text, t)) << text;
        return t;
    }
    struct After {
        int days;
        int logins;
        long long wait;
    };
    After StartAt(Clock::TimePoint when, bool spin = false) {
        // The clock is set before any object is created, because the start-up below depends on the
        // date.
        Clock::Set(when);
        logins = 0;
        auto* go = engine::GameObject::Create("DataManager");
        auto* manager = go->AddComponent<DataManager>();
        manager->Initialize();
        auto* listener = engine::GameObject::Create("ListenerManager");
        listener->AddComponent<ListenerManager>();
        Frames(1);
        PlayerData& data = manager->PlayerData();
        // Renewals run first, because the countdowns read below must be above zero.
        data.GetUpDateQuest();
        if (spin) {
            EXPECT_TRUE(data.SpinSave.CanGetFree()) << "a spin to take";
            data.SpinSave.SetTimeStart();
        }
        // No wait shown is longer than its period (a summer-time day is 25 hours long).
        const QuestMSave& q = data.QuestMSave;
        // The limits are 25, 169 and 721 hours: a day, a week and thirty days, each with one hour
        // more for the end of summer time.
        for (auto [left, period] : {std::pair{q.GetTimeCountDown(), std::chrono::hours(25)},
                                    std::pair{q.TimeCountWeek(), std::chrono::hours(24 * 7 + 1)},
                                    std::pair{q.TimeCountMonth(), std::chrono::hours(24 * 30 + 1)}}) {
            EXPECT_GT(left.count(), 0);
            EXPECT_LE(left, period);
        }
        // Rounded up, so 0.2 s left counts as 1 and a wait is not reported as over too early.
        const long long wait =
            std::chrono::ceil<std::chrono::seconds>(data.SpinSave.TimeGetReward() - SaveDate::Now()).count();
        const After after{data.saveTime.dayOnline, logins, wait};
        // Writes the file that the next StartAt loads. The results were copied out above because
        // the manager that owns the data is destroyed next.
        manager->SaveData();
        engine::GameObject::Destroy(go);
        engine::GameObject::Destroy(listener);
        Frames(1);
        return after;
    }
};

// Leaves the exact wait of a row open; its range is still checked.
constexpr long long kAny = -1;

// Clock in UTC; then what the start leaves: days online, login events in that start, the wheel's wait.
TEST_F(ClockTableTest, NoClockChangePaysTwiceAndNoWaitOutlastsItsPeriod) {
    struct Row {
        const char* utc;
        bool spin;
        int days, logins;
        long long wait;
    };
    // Swinging the clock must not pay a day twice. After 11 March and back to the 10th, returning
    // to the 11th adds nothing, and 12 March is the next to count. A last day that lies a whole
    // year ahead is given up instead: back on 10 March 2026 nothing is paid, but 11 March 2026
    // counts. The wheel also drops a start in the future: at 09:10 it waits the full 1800 s, at
    // 09:25 still 900 s.
    const struct {
        const char* name;
        const char* zone;
        // Order matters, as each row builds on the one before. In the autumn case the spin at
        // 00:30 UTC is 02:30 local and 01:10 UTC is 02:10 local; 40 minutes have passed, so the
        // wait is 0 although the local clock went back. In spring, 00:45 to 01:05 UTC reads as
        // 01:45 to 03:05, yet 600 s remain.
        std::vector<Row> rows;
    } cases[] = {
        {"many restarts on one day",
         nullptr,
         {{"2026-03-10 09:00:00", false, 0, 1, 1800},
          {"2026-03-10 09:10:00", false, 0, 0, 1200},
          {"2026-03-10 09:40:00", true, 0, 0, 1800},
          {"2026-03-10 10:00:00", false, 0, 0, 600},
          {"2026-03-10 23:59:59", false, 0, 0, 0},
          {"2026-03-11 00:00:00", false, 1, 2, 0}}},
        {"back a day",
         nullptr,
         {{"2026-03-10 09:00:00", false, 0, 1, 1800},
          {"2026-03-09 09:01:00", false, 0, 0, 1800},
          {"2026-03-10 09:02:00", false, 0, 0, kAny},
          {"2026-03-11 08:00:00", false, 1, 2, kAny}}},
        {"a gap of days counts once",
         nullptr,
         {{"2026-03-10 09:00:00", false, 0, 1, kAny}, {"2026-03-20 09:00:00", false, 1, 2, kAny}}},
        {"forward a day and back, thirteen starts in one real day",
         nullptr,
         {{"2026-03-10 09:00:00", false, 0, 1, kAny},
          {"2026-03-11 09:05:00", false, 1, 2, kAny},
          {"2026-03-10 09:10:00", false, 1, 0, kAny},
          {"2026-03-11 09:15:00", false, 1, 0, kAny},
          {"2026-03-10 09:20:00", false, 1, 0, kAny},
          {"2026-03-11 09:25:00", false, 1, 0, kAny},
          {"2026-03-10 09:30:00", false, 1, 0, kAny},
          {"2026-03-11 09:35:00", false, 1, 0, kAny},
          {"2026-03-10 09:40:00", false, 1, 0, kAny},
          {"2026-03-11 09:45:00", false, 1, 0, kAny},
          {"2026-03-10 09:50:00", false, 1, 0, kAny},
          {"2026-03-11 09:55:00", false, 1, 0, kAny},
          {"2026-03-10 10:00:00", false, 1, 0, kAny},
          {"2026-03-11 10:00:00", false, 1, 0, kAny},
          {"2026-03-12 00:10:00", false, 2, 2, kAny}}},
        {"forward a year and back",
         nullptr,
         {{"2026-03-10 09:00:00", false, 0, 1, 1800},
          {"2027-03-10 09:00:00", true, 1, 2, 1800},
          {"2026-03-10 09:10:00", false, 1, 0, 1800},
          {"2026-03-10 09:25:00", false, 1, 0, 900},
          {"2026-03-10 23:00:00", false, 1, 0, 0},
          {"2026-03-11 00:30:00", false, 2, 2, 0}}},
        {"2199 then 1900",
         nullptr,
         {{"2199-12-31 12:00:00", false, 0, 1, 1800},
          {"1900-01-01 12:00:00", false, 0, 0, 1800},
          {"1900-01-01 12:20:00", false, 0, 0, 600},
          {"1900-01-02 12:00:00", false, 1, 2, 0}}},
        {"1900 then 2199",
         nullptr,
         {{"1900-01-01 12:00:00", false, 0, 1, 1800},
          {"2199-12-31 12:00:00", true, 1, 2, 1800},
          {"1900-01-01 12:05:00", false, 1, 0, 1800},
          {"1900-01-02 12:00:00", false, 2, 2, 0}}},
        // Berlin: summer time ends at 01:00 UTC on 2026-10-25, local 02:00 to 03:00 comes twice.
        {"summer time ends",
         "Europe/Berlin",
         {{"2026-10-24 21:30:00", false, 0, 1, 1800},
          {"2026-10-25 00:30:00", true, 1, 2, 1800},
          {"2026-10-25 00:50:00", false, 1, 0, 600},
          {"2026-10-25 01:10:00", false, 1, 0, 0},
          {"2026-10-25 22:59:00", false, 1, 0, 0},
          {"2026-10-25 23:00:00", false, 2, 2, 0}}},
        // Summer time starts at 01:00 UTC on 2026-03-29: a day of 23 hours.
        {"summer time starts",
         "Europe/Berlin",
         {{"2026-03-28 22:30:00", false, 0, 1, 1800},
          {"2026-03-29 00:45:00", true, 1, 2, 1800},
          {"2026-03-29 01:05:00", false, 1, 0, 600},
          {"2026-03-29 21:59:00", false, 1, 0, 0},
          {"2026-03-29 22:00:00", false, 2, 2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Zone zone(c.zone);
        // Each case begins as a new player; removing a file that does not exist is no error.
        std::filesystem::remove(dataDir / DataManager::FILE_DATA_NAME);
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.utc);
            const After after = StartAt(Utc(row.utc), row.spin);
            EXPECT_EQ(after.days, row.days);
            EXPECT_EQ(after.logins, row.logins);
            EXPECT_GE(after.wait, 0);
            EXPECT_LE(after.wait, SpinSave::TIME_COUNT_DOWN);
            if (row.wait != kAny) {
                EXPECT_EQ(after.wait, row.wait);
            }
        }
    }
}

TEST_F(ClockTableTest, DatesTheGameCannotKeepAreRefusedNotComputed) {
    // A 64-bit count of nanoseconds from 1970 reaches from 1677 to 11 April 2262, so 1600, 2263
    // and 9999 would overflow such a clock. Midnight of 11 April 2262 would still fit but is
    // refused, so the limit kept here is earlier.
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
        // The unnamed stream closes at the end of this statement, so the file is complete when it
        // is read back below.
        std::ofstream(dataDir / DataManager::FILE_DATA_NAME)
            << R"({"Level": 9, "saveTime": {"firstTime": ")" << c.text << R"(", "lastTimeOnline": ")"
            << c.text << R"(", "dayOnline": 3}, "SpinSave": {"str_timeStart": ")" << c.text << R"("}})";
        Clock::Set(At("2026-05-01 10:00:00"));
        PlayerData data = PlayerData::FromJson(
            nlohmann::json::parse(*engine::FileUtil::ReadAll(dataDir / DataManager::FILE_DATA_NAME)));
        EXPECT_EQ(data.Level, 9);
        // Comparing the two truths covers both ways: a kept date reads back unchanged, a refused
        // one must have been replaced.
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
    // 100000 days are about 274 years, which leads from 2026 to about 2300 or 1752. Advance
    // returns false and leaves the clock where it was.
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(24 * 100000)));
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(-24 * 100000)));
    EXPECT_EQ(SaveDate::Format(Clock::Now()).substr(0, 10), "2026-05-01");
    EXPECT_TRUE(Clock::Advance(std::chrono::hours(24 * 30)));
    EXPECT_EQ(SaveDate::Format(Clock::Now()).substr(0, 10), "2026-05-31");
    EXPECT_EQ(StartAt(At("2199-12-31 12:00:00")).days, 0);
    // The start above left the clock on 31 December 2199, so two more days would enter 2200.
    EXPECT_FALSE(Clock::Advance(std::chrono::hours(24 * 2)));
    // The 300 years from 1900 to 2200 hold 109573 days, 73 of them leap days; one day less at the
    // start and two at the end give 109570.
    EXPECT_EQ(SaveDate::DaysBetween(At("1900-01-02 00:00:00"), At("2199-12-30 00:00:00")), 109570);
}

TEST_F(ClockTableTest, CountersStopAtTheLargestInt) {
    PlayerData data = PlayerData::CreateNew();
    data.PassLevel(INT_MAX);
    EXPECT_EQ(data.Level, INT_MAX);
    // One below the limit plus 5 would overflow a signed int; the amount stops at INT_MAX instead.
    data.GetItemSaveByItemId(ItemID::COIN).amount = INT_MAX - 1;
    data.AddItem(ItemStack(ItemID::COIN, 5));
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, INT_MAX);
    data.saveTime.dayOnline = INT_MAX;
    // Four days back, so CheckDayOnline has a day to add; with the current date the counter would
    // stay put anyway.
    data.saveTime.lastTimeOnline = "2026-01-01 00:00:00";
    Clock::Set(At("2026-01-05 10:00:00"));
    data.saveTime.CheckDayOnline();
    EXPECT_EQ(data.saveTime.dayOnline, INT_MAX);
}

}  // namespace
