/*
 * Checks quests end to end: a player record in a DataManager, the shipped catalogue and the real
 * ListenerManager that turns quest events into progress. One group of tests moves the clock both
 * ways and looks at renewals and timers, and another sends events and changes the record to follow
 * the amounts. The last group loads broken saves, then runs a period check and one more event to
 * show that the quests still work. Events reach the record through the static EventDispatcher, so
 * it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/meta/ListenerManager.h"
#include "tests/support/GameFixture.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

// A player record over the shipped catalogue with the real quest listener.
class QuestRenewalTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Drops listeners that are already registered, so an event is counted by the one
        // ListenerManager made below.
        EventDispatcher::Clear();
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        for (QuestData& q : GameResources::LoadQuests()) data->AddQuestData(std::move(q));
        data->SetPlayerData(PlayerData::CreateNew());
        // Comes after the record is set, so events sent while the record was being made do not
        // count as progress. The tests can then expect a login amount of exactly 1 after one
        // renewal.
        engine::GameObject::Create("ListenerManager")->AddComponent<ListenerManager>();
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    QuestMSave& Quests() { return data->PlayerData().QuestMSave; }
    // Returns the amount of the first quest of that kind. The -1 for a kind that is not in the
    // list keeps it apart from a quest that has no progress yet.
    static int Amount(const std::vector<QuestSave>& list, QuestID id) {
        for (const QuestSave& q : list)
            if (q.QuestID == id) return q.Amount;
        return -1;
    }
    DataManager* data = nullptr;
};

// One move of the clock, which may be negative, and which of the three lists it should renew.
struct ClockCase {
    const char* name;
    seconds move;
    bool day, week, month;
};

class QuestClockTest : public QuestRenewalTest, public testing::WithParamInterface<ClockCase> {};

// Every list marked with progress and a claimed, finished quest; the clock moves; the period check runs
// twice. Renewed lists start over, kept ones keep their claim, and no timer is negative or longer than
// its period afterwards.
TEST_P(QuestClockTest, RenewalsFollowTheClockWhicheverWayItMoves) {
    const ClockCase c = GetParam();
    // Loops over pointers, since the marks have to land in the record's own lists and not in
    // copies.
    for (auto* list : {&Quests().LstQuestDay, &Quests().LstQuestWeek, &Quests().LstQuestMonth}) {
        for (QuestSave& q : *list) q.Amount = 1000;
        (*list)[0].Received = true;
    }
    engine::Clock::Advance(c.move);
    Quests().CompareDate();
    Quests().CompareDate();  // the same instant again: nothing more to renew, nothing to claim twice
    // The sizes differ only for the daily list: a new record starts with 4 daily quests and a
    // renewal makes 5. The timers are read here, after both period checks, so they belong to the
    // period that is now running.
    struct Check {
        const std::vector<QuestSave>& list;
        bool renewed;
        size_t renewedSize;
        size_t keptSize;
        seconds left;
        seconds period;
    } checks[] = {{Quests().LstQuestDay, c.day, 5, 4, Quests().GetTimeCountDown(), hours(24)},
                  {Quests().LstQuestWeek, c.week, 9, 9, Quests().TimeCountWeek(), hours(24 * 7)},
                  {Quests().LstQuestMonth, c.month, 9, 9, Quests().TimeCountMonth(), hours(24 * 30)}};
    for (const Check& k : checks) {
        ASSERT_EQ(k.list.size(), k.renewed ? k.renewedSize : k.keptSize) << c.name;
        // The claim mark set above disappears with a renewal and survives otherwise, so a claimed
        // quest cannot be claimed again just by moving the clock.
        EXPECT_EQ(k.list[0].Received, !k.renewed) << c.name;
        EXPECT_GT(k.left.count(), 0) << c.name;
        // The extra hour leaves room for a change to or from summer time, as a local day can last
        // 25 hours.
        EXPECT_LE(k.left, k.period + hours(1)) << c.name;
        // WATCHADS is in all three lists, and a renewal sends no event for it. LOGIN would not do
        // here, because a daily renewal advances it.
        const int watch = Amount(k.list, QuestID::WATCHADS);
        EXPECT_EQ(watch, k.renewed ? 0 : 1000) << c.name;
    }
    if (c.day) {
        EXPECT_EQ(Amount(Quests().LstQuestDay, QuestID::LOGIN), 1) << "one login for one renewal";
        if (!c.week) {
            // The weekly list was kept with its 1000, and the login sent by the daily renewal adds
            // 1. A second login from the repeated check would make it 1002.
            EXPECT_EQ(Amount(Quests().LstQuestWeek, QuestID::LOGIN), 1001);
        }
    }
}

// Forward moves renew the daily list from one day on, the weekly one from 7 days and the monthly
// one from 30. Moves backwards renew nothing, even by 20 years, but the timers must still fit
// within their period.
INSTANTIATE_TEST_SUITE_P(Moves, QuestClockTest,
                         testing::Values(ClockCase{"same instant", seconds(0), false, false, false},
                                         ClockCase{"an hour on", hours(1), false, false, false},
                                         ClockCase{"a day back", -hours(24), false, false, false},
                                         ClockCase{"a day on", hours(24), true, false, false},
                                         ClockCase{"6 days on", hours(24 * 6), true, false, false},
                                         ClockCase{"7 days on", hours(24 * 7), true, true, false},
                                         ClockCase{"30 days on", hours(24 * 30), true, true, true},
                                         ClockCase{"365 days on", hours(24 * 365), true, true, true},
                                         ClockCase{"20 years back", -hours(24 * 365 * 20), false, false,
                                                   false}),
                         [](const auto& testInfo) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "6 days on" becomes "6_days_on". The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string name = testInfo.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(QuestRenewalTest, TheDailyTimerEndsAtTheNextMidnight) {
    engine::Clock::Advance(hours(24));
    Quests().CompareDate();
    // 36 hours after the last midnight is around noon of the next day, whether the day between has
    // 23, 24 or 25 hours. Cutting that back to midnight gives the right end, where adding 24 hours
    // could miss it.
    const auto midnight = SaveDate::Midnight(SaveDate::Midnight(SaveDate::Now()) + hours(36));
    EXPECT_EQ(Quests().GetTimeCountDown(), std::chrono::duration_cast<seconds>(midnight - SaveDate::Now()));
    engine::Clock::Set(midnight + seconds(1));
    EXPECT_LT(Quests().GetTimeCountDown().count(), 0) << "just after midnight the daily list is overdue";
}

TEST_F(QuestRenewalTest, SpendingReachesEverySpendingQuestAndLoginReachesEveryLoginQuest) {
    // Together with the 10 starting coins this makes 310. Spending 250 leaves 60, so the later
    // removal of 1000 has to be refused.
    data->PlayerData().AddItem(ItemStack(ItemID::COIN, 300));
    ASSERT_TRUE(data->PlayerData().RemoveItem(ItemStack(ItemID::COIN, 250)));
    EXPECT_EQ(Amount(Quests().LstQuestWeek, QuestID::SPENTCOIN), 250);
    EXPECT_EQ(Amount(Quests().LstQuestMonth, QuestID::SPENTCOIN), 250);
    EXPECT_FALSE(data->PlayerData().RemoveItem(ItemStack(ItemID::COIN, 1000)));
    EXPECT_EQ(Amount(Quests().LstQuestWeek, QuestID::SPENTCOIN), 250) << "a refused removal spends nothing";
    engine::Clock::Advance(hours(24));
    // Called directly, without a period check. The new daily list must be in place before the
    // login event goes out, or its own LOGIN quest would stay at 0.
    Quests().GetNewQuestDay();
    EXPECT_EQ(Amount(Quests().LstQuestDay, QuestID::LOGIN), 1);
    EXPECT_EQ(Amount(Quests().LstQuestWeek, QuestID::LOGIN), 1);
    EXPECT_EQ(Amount(Quests().LstQuestMonth, QuestID::LOGIN), 1);
}

TEST_F(QuestRenewalTest, ProgressSaturatesInsteadOfWrapping) {
    QuestSave& kill = Quests().LstQuestWeek[3];
    // There is room for one more, and the event adds 5. A plain addition would overflow a signed
    // int, which is undefined behaviour.
    kill.Amount = INT_MAX - 1;
    DataEvents::Quest(QuestID::KILL, 5);
    EXPECT_EQ(kill.Amount, INT_MAX);
}

TEST_F(QuestRenewalTest, AchievementsFollowTheRecordAndNeverTheEvents) {
    PlayerData& player = data->PlayerData();
    const auto achie = [&](QuestID id) { return Amount(Quests().LstQuestAchie, id); };
    // An event for an achievement kind must change nothing, because achievements are worked out
    // from the record itself.
    DataEvents::Quest(QuestID::PASSLEVEL_500, 3);
    EXPECT_EQ(achie(QuestID::PASSLEVEL_500), 0);
    // Passing levels 0 and 1 brings the record's level to 2, and the achievement shows that level.
    // PassLevel and AddItem bring the achievements up to date themselves.
    player.PassLevel(0);
    player.PassLevel(1);
    EXPECT_EQ(achie(QuestID::PASSLEVEL_500), 2);
    player.AddItem(ItemStack(ItemID::Skin_03, 1));
    EXPECT_EQ(achie(QuestID::OWN_SKIN), 2) << "the starting skin and the bought one";
    player.DailyRewardSave.dayClaim = {0, 1, 2};
    // dayClaim was written directly, so the achievements do not know about it until this call.
    player.UpdateAchievements();
    EXPECT_EQ(achie(QuestID::CLAIM_DAILY), 3);
    player.DailyRewardSave.dayClaim.clear();
    player.UpdateAchievements();
    EXPECT_EQ(achie(QuestID::CLAIM_DAILY), 3) << "progress never goes down";
    EXPECT_FALSE(Quests().HasReward());
    // Seven claimed days finish the achievement, where the three from before were not enough.
    for (int i = 0; i < 7; ++i) player.DailyRewardSave.dayClaim.push_back(i);
    player.UpdateAchievements();
    EXPECT_TRUE(Quests().HasReward()) << "a finished achievement waits to be claimed";
}

// The quest part of a player save, broken in one way per case; the record loads, logs, and keeps what
// could be read.
struct BadSaveCase {
    const char* name;
    const char* quests;  // the value of "QuestMSave" (nullptr: key missing)
    // List sizes expected after the next period check, not straight after loading.
    size_t day, week, month;
    int weekKill;  // progress expected on the weekly KILL quest (-1: not present)
    // Whether loading writes to the log at all; the number of lines and their text are not
    // checked.
    bool warns;
};

class QuestBadSaveTest : public QuestRenewalTest, public testing::WithParamInterface<BadSaveCase> {};

// A short weekly list of two quests. Its size of 2 and the 40 on the second quest show later that
// the saved list was kept and not replaced by the default nine.
constexpr const char* kWeek = R"([{"QuestID":1,"levelQuest":1,"Amount":2,"Received":false,"charID":0},)"
                              R"({"QuestID":4,"levelQuest":1,"Amount":40,"Received":false,"charID":0}])";

// Builds the quest part of a save from three lists given as JSON text, with the monthly list left
// empty. The start dates must not be due for renewal on the test clock, because several cases
// expect a short daily or weekly list to outlast the period check.
std::string QuestJson(const std::string& day, const std::string& week, const std::string& achie) {
    return R"({"strTimeDay":"2025-12-17 00:00:00","strTimeWeek":"2025-12-17 00:00:00",)"
           R"("strTimeMonth":"2025-12-17 00:00:00","LstQuestDay":)" +
           day + R"(,"LstQuestWeek":)" + week + R"(,"LstQuestMonth":[],"LstQuestAchie":)" + achie + "}";
}

TEST_P(QuestBadSaveTest, LoadsWithALogLineAndASoundDefault) {
    const BadSaveCase c = GetParam();
    nlohmann::json record = PlayerData::CreateNew().ToJson();
    if (c.quests) {
        // Only the quest part is replaced, so anything in the log comes from it and not from the
        // rest of the record.
        record["QuestMSave"] = nlohmann::json::parse(c.quests);
    } else {
        record.erase("QuestMSave");
    }
    engine::LogCapture log;
    PlayerData loaded = PlayerData::FromJson(record);
    data->SetPlayerData(loaded);
    // The capture began before FromJson, so this covers both reading the record and handing it to
    // the manager.
    EXPECT_EQ(log.Entries().empty(), !c.warns) << c.name;
    // Refers to the manager's own record, so the checks after GetUpDateQuest see the renewed lists
    // without fetching them again.
    const QuestMSave& q = data->PlayerData().QuestMSave;
    // The achievement list must be whole right after loading, as no period check renews it.
    ASSERT_EQ(q.LstQuestAchie.size(), 3u) << c.name;
    EXPECT_EQ(q.LstQuestAchie[0].QuestID, QuestID::PASSLEVEL_500) << c.name;
    EXPECT_EQ(Amount(q.LstQuestWeek, QuestID::KILL), c.weekKill) << c.name;
    // The next period check leaves full lists behind in every case.
    data->PlayerData().GetUpDateQuest();
    EXPECT_EQ(q.LstQuestDay.size(), c.day) << c.name;
    EXPECT_EQ(q.LstQuestWeek.size(), c.week) << c.name;
    EXPECT_EQ(q.LstQuestMonth.size(), c.month) << c.name;
    DataEvents::Quest(QuestID::KILL, 1);  // and quests still advance
    // Leaves out the cases with a default weekly list of 9 and the long one of 32; the two-quest
    // lists hold a single KILL quest that must go up by exactly 1.
    if (c.weekKill >= 0 && c.week == 2) {
        EXPECT_EQ(Amount(q.LstQuestWeek, QuestID::KILL), c.weekKill + 1);
    }
}

// One achievement of three is saved, and loading has to fill in the others. These strings stay at
// namespace scope because the cases below keep bare pointers from c_str(), which must remain valid
// until the tests run.
const std::string kMissingAchie =
    QuestJson(R"([{"QuestID":2,"Amount":1}])", kWeek,
              R"([{"QuestID":202,"levelQuest":0,"Amount":4,"Received":false}])");
// The unknown 999 is dropped and its neighbour is kept, which leaves one daily quest.
const std::string kUnknownIds = QuestJson(R"([{"QuestID":999,"Amount":1},{"QuestID":2,"Amount":1}])", kWeek,
                                          R"([{"QuestID":201},{"QuestID":202},{"QuestID":203}])");
// The daily list is a string and the achievements are an object, so both fall back to their
// defaults. In the weekly list just one amount is wrong, and that quest stays, so the size is
// still 2.
const std::string kWrongTypes = QuestJson(
    R"("five")", R"([{"QuestID":1,"Amount":"two"},{"QuestID":4,"levelQuest":1,"Amount":40}])", R"({"a":1})");
// The empty daily list is filled by the next check, although its saved start date is not due yet.
const std::string kEmptyDay = QuestJson("[]", kWeek, R"([{"QuestID":201},{"QuestID":202},{"QuestID":203}])");
// Neither daily kind is accepted, so that list ends up empty and is renewed to 5. The achievements
// hold a duplicate, a kind that does not belong there and the wrong order, and loading must bring
// them back to three in the usual order.
const std::string kWrongKinds =
    QuestJson(R"([{"QuestID":203,"Amount":9},{"QuestID":0}])", kWeek,
              R"([{"QuestID":203},{"QuestID":203},{"QuestID":4},{"QuestID":201},{"QuestID":202}])");
// A hundred copies of one weekly quest, of which loading keeps 32. The comma is put before each
// entry but the first, since JSON allows none at the end.
std::string Long() {
    std::string week = "[";
    for (int i = 0; i < 100; ++i)
        week += std::string(i ? "," : "") + R"({"QuestID":4,"levelQuest":1,"Amount":40})";
    return QuestJson("[]", week + "]", "[]");
}
const std::string kLong = Long();

// A missing key is normal for an older save and logs nothing, while a value of the wrong type does
// log. Both give the default lists, with 4 daily quests and a weekly KILL quest at 0. Daily lists
// left empty by loading show 5 instead, as the check renews them.
INSTANTIATE_TEST_SUITE_P(
    Saves, QuestBadSaveTest,
    testing::Values(BadSaveCase{"missing", nullptr, 4, 9, 9, 0, false},
                    BadSaveCase{"not an object", R"("quests")", 4, 9, 9, 0, true},
                    // The month list is empty in the cases below: it is renewed at the next check.
                    BadSaveCase{"achievements missing", kMissingAchie.c_str(), 1, 2, 9, 40, true},
                    BadSaveCase{"unknown ids", kUnknownIds.c_str(), 1, 2, 9, 40, true},
                    BadSaveCase{"wrong types", kWrongTypes.c_str(), 4, 2, 9, 40, true},
                    BadSaveCase{"empty daily list", kEmptyDay.c_str(), 5, 2, 9, 40, true},
                    BadSaveCase{"kinds that cannot advance", kWrongKinds.c_str(), 5, 2, 9, 40, true},
                    BadSaveCase{"too long", kLong.c_str(), 5, 32, 9, 40, true}),
    [](const auto& testInfo) {
        // Turns the case name into one that GoogleTest accepts, so "not an object" becomes
        // "not_an_object". Two cases must not end up with the same name.
        std::string name = testInfo.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
