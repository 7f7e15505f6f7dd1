/*
 * Checks how the daily castle record treats a clock that can jump either way, and how it stores a
 * result per day. Visits replays a list of days on one save: the clock gives a day, a win may
 * follow, and the streak is read last. The second test calls the save directly to show that
 * results rise but do not fall, that old days are dropped, and that the record survives JSON or
 * falls back to defaults.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/DailyCastleSave.h"
#include "game/data/PlayerData.h"
#include "game/data/RecordFields.h"

namespace {

// One player's days: the clock says `clock`, the card opens on the trusted day and, when `win`, the castle
// of that day is won. What it shows and whether the win paid.
struct Visit {
    long long clock;
    bool win;
    int shownDay;
    bool pays;
    int streak;
};

// All rows run on one save, so the expected values of a row depend on the rows above it. The
// streak is read after the win and therefore counts that day. `pays` is compared only in rows with
// a win.
void Visits(const std::string& name, const std::vector<Visit>& visits) {
    DailyCastleSave save;
    for (size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        bool changed = false;
        const int day = save.TrustedDay(v.clock, changed);
        EXPECT_EQ(day, v.shownDay) << name << " visit " << i;
        if (v.win) {
            EXPECT_EQ(save.Won(day, true), v.pays) << name << " visit " << i;
        }
        EXPECT_EQ(save.StreakOn(day), v.streak) << name << " visit " << i;
    }
}

}  // namespace

TEST(DailyCastleSave, TheClockRuleHolds) {
    Visits("a day, a second win, the next day",
           {{100, true, 100, true, 1}, {100, true, 100, false, 1}, {101, true, 101, true, 2}});
    Visits("a clock moved back a day and forward again", {{100, true, 100, true, 1},
                                                          {99, true, 100, false, 1},
                                                          {100, true, 100, false, 1},
                                                          {101, true, 101, true, 2}});
    // One day back, in the case above, keeps the streak at 1. Here a win two days back leaves a
    // streak of 0 on day 100, so day 101 starts again at 1.
    Visits("a clock moved back two days and forward again", {{100, true, 100, true, 1},
                                                             {98, true, 98, false, 1},
                                                             {100, true, 100, false, 0},
                                                             {101, true, 101, true, 1}});
    // Day 465 pays. Back on day 100 the win pays nothing, but day 101 pays again with a streak of
    // 2, so the player does not have to wait until day 465 has passed.
    Visits("a clock set ahead a year, then corrected",
           {{465, true, 465, true, 1}, {100, true, 100, false, 1}, {101, true, 101, true, 2}});
    Visits("a day missed breaks the streak", {{100, true, 100, true, 1},
                                              {101, true, 101, true, 2},
                                              {103, false, 103, false, 0},
                                              {103, true, 103, true, 1}});
}

TEST(DailyCastleSave, ResultsAndRecord) {
    DailyCastleSave save;
    EXPECT_EQ(save.Result(5), DailyCastleDay::NOT_TRIED);
    save.Tried(5);
    EXPECT_EQ(save.Result(5), DailyCastleDay::TRIED);
    save.Won(5, false);
    EXPECT_EQ(save.Result(5), DailyCastleDay::WON);
    save.Won(5, true);
    EXPECT_EQ(save.Result(5), DailyCastleDay::WON_NO_HINT);
    save.Won(5, false);
    EXPECT_EQ(save.Result(5), DailyCastleDay::WON_NO_HINT) << "a result never goes down";
    // Adds kKeptDays + 5 newer days on top of day 5, six more than fit, so day 5 must be among
    // those dropped.
    for (int d = 6; d < 6 + DailyCastleSave::kKeptDays + 5; ++d) save.Tried(d);
    EXPECT_EQ(save.days.size(), static_cast<size_t>(DailyCastleSave::kKeptDays));
    EXPECT_EQ(save.Result(5), DailyCastleDay::NOT_TRIED) << "the oldest days go";

    // The streak stops at the largest int.
    save.streak = 2147483647;
    // Day 99 makes the win on day 100 a consecutive one, which would add 1 to a streak that is
    // already at its limit.
    save.lastWonDay = 99;
    EXPECT_TRUE(save.Won(100, true));
    EXPECT_EQ(save.streak, 2147483647);

    // Written and read back; a record without the fields, or with bad ones, keeps the defaults.
    const PlayerData back = PlayerData::FromJson(nlohmann::json::parse([&] {
        PlayerData p = PlayerData::CreateNew();
        p.dailyCastle = save;
        return p.ToJson().dump();
    }()));
    EXPECT_EQ(back.dailyCastle.lastWonDay, 100);
    EXPECT_EQ(back.dailyCastle.Result(100), DailyCastleDay::WON_NO_HINT);
    const PlayerData old = PlayerData::FromJson(nlohmann::json::object());
    EXPECT_EQ(old.dailyCastle.lastWonDay, -1);
    EXPECT_EQ(old.dailyCastle.streak, 0);
    // The first entry has no day and is dropped. The second keeps day 3 although its result is
    // refused, so one entry is left.
    const PlayerData bad = PlayerData::FromJson(nlohmann::json::parse(
        R"({"dailyCastle": {"streak": -4, "lastWonDay": "x", "days": [{"result": 2}, {"day": 3, "result": 9}]}})"));
    EXPECT_EQ(bad.dailyCastle.streak, 0);
    EXPECT_EQ(bad.dailyCastle.lastWonDay, -1);
    EXPECT_EQ(bad.dailyCastle.days.size(), 1u) << "a day with a bad result keeps its day";
}
