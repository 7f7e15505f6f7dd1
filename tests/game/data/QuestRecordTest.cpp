/*
 * Checks the quest record without the quest listener: when its daily, weekly and monthly lists are
 * renewed, which quests a lookup finds, when a reward waits and what the countdowns say. SetUp
 * loads the quest catalogue into a DataManager, starts to count update events and makes a new
 * record. The tests then move the engine clock and call the record directly. The free spin timer
 * is tested here too, as it runs on the same clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/GameResources.h"
#include "game/data/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {

int updates = 0;
void OnUpdate(const EventKey::QuestUpdate&) { ++updates; }

// The quest record over the shipped quest catalogue.
class QuestRecordTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        // The loaded list is a temporary that lives until the loop ends, so its entries can be
        // moved out without copying.
        for (QuestData& q : GameResources::LoadQuests()) manager->AddQuestData(std::move(q));
        updates = 0;
        EventDispatcher::AddListener(&OnUpdate);
        // Made last, so that its period start times come from the test clock and the catalogue is
        // already in place.
        quests = QuestMSave::CreateNew();
    }
    void TearDown() override {
        EventDispatcher::RemoveListener(&OnUpdate);
        GameFixture::TearDown();
    }
    static void Days(int n) { engine::Clock::Advance(std::chrono::hours(24 * n)); }
    DataManager* manager = nullptr;
    QuestMSave quests;  // made in SetUp, on the test clock
};

TEST_F(QuestRecordTest, DailyRenewalHoldsLoginWatchAdsAndThreeDistinctDraws) {
    Days(1);
    quests.GetNewQuestDay();
    // Two fixed quests come first and three drawn ones follow. The draws are checked through a
    // set, so the test does not depend on which kinds come up, only on their being different.
    ASSERT_EQ(quests.LstQuestDay.size(), 5u);
    EXPECT_EQ(quests.LstQuestDay[0].QuestID, QuestID::LOGIN);
    EXPECT_EQ(quests.LstQuestDay[1].QuestID, QuestID::WATCHADS);
    std::set<QuestID> drawn;
    for (size_t i = 2; i < 5; ++i) {
        drawn.insert(quests.LstQuestDay[i].QuestID);
        EXPECT_LT(ToInt(quests.LstQuestDay[i].QuestID), 200) << "achievement kinds are never drawn";
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(quests.strTimeDay, SaveDate::Today());
    EXPECT_EQ(updates, 1);
}

TEST_F(QuestRecordTest, PeriodicRenewalsFollowTheirCalendars) {
    // A copy and not a reference, because the list itself is compared with it after the clock has
    // moved.
    const std::vector<QuestSave> week = quests.LstQuestWeek;
    Days(1);
    quests.CompareDate();
    EXPECT_EQ(quests.LstQuestDay.size(), 5u) << "daily renewed";
    EXPECT_EQ(quests.LstQuestWeek, week) << "weekly waits";
    // A mark to tell a renewed list from a kept one: renewal sets the amount back to 0.
    quests.LstQuestWeek[0].Amount = 3;
    Days(6);
    quests.CompareDate();
    EXPECT_EQ(quests.LstQuestWeek.size(), 9u);
    EXPECT_EQ(quests.LstQuestWeek[0].Amount, 0) << "weekly renewed after 7 days";
    EXPECT_EQ(quests.LstQuestWeek, QuestMSave::CreateNew().LstQuestWeek)
        << "same kinds and order as a new record";
    quests.LstQuestMonth[0].Amount = 5;
    // 1 + 6 + 22 makes 29 days since the record was made, one short of the monthly period. The
    // next single day completes the 30.
    Days(22);
    quests.CompareDate();
    EXPECT_EQ(quests.LstQuestMonth[0].Amount, 5) << "29 days";
    Days(1);
    quests.CompareDate();
    EXPECT_EQ(quests.LstQuestMonth[0].Amount, 0) << "30 days";
}

TEST_F(QuestRecordTest, EventsReachDailyWeeklyAndMonthlyButNotAchievements) {
    const auto found = quests.GetQuestSaveByQuestID(QuestID::KILL, CharID::NONE);
    // One match from each of the daily, weekly and monthly lists. The results are pointers into
    // those lists, so they must not be used after a renewal has replaced the entries.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &quests.LstQuestDay[3]);
    EXPECT_TRUE(quests.GetQuestSaveByQuestID(QuestID::OWN_SKIN, CharID::NONE).empty());
    // With a charID that the daily quest does not have, the daily match drops out and the weekly
    // and monthly ones remain.
    EXPECT_EQ(quests.GetQuestSaveByQuestID(QuestID::KILL, CharID::ENEMY0_0).size(), 2u)
        << "daily filters by charID";
}

TEST_F(QuestRecordTest, RewardWaitsOnlyInDailyAndAchievements) {
    EXPECT_FALSE(quests.HasReward());
    // Far more than a finished quest needs, yet a weekly quest does not make a reward wait.
    quests.LstQuestWeek[0].Amount = 1000;
    EXPECT_FALSE(quests.HasReward());
    QuestSave& kill = quests.LstQuestDay[3];
    // Takes the target from the quest's own level data, so the test still holds when the catalogue
    // changes.
    kill.Amount = kill.lvlData().amount;
    EXPECT_TRUE(kill.FinishQuest());
    EXPECT_TRUE(quests.HasReward());
    kill.Received = true;
    EXPECT_FALSE(quests.HasReward());
    quests.LstQuestAchie[1].Amount = 7;
    EXPECT_TRUE(quests.HasReward());
}

TEST_F(QuestRecordTest, CountdownsGoNegativeWhenDue) {
    EXPECT_GT(quests.GetTimeCountDown().count(), 0);
    EXPECT_LE(quests.GetTimeCountDown().count(), 24 * 3600);
    // CompareDate is not called, so the daily list stays overdue and its countdown drops to 0 or
    // below, while the longer periods are still running.
    Days(1);
    EXPECT_LE(quests.GetTimeCountDown().count(), 0);
    EXPECT_GT(quests.TimeCountWeek().count(), 0);
    EXPECT_GT(quests.TimeCountMonth().count(), quests.TimeCountWeek().count());
}

TEST_F(QuestRecordTest, FreeSpinEveryHalfHour) {
    SpinSave spin = SpinSave::CreateNew();
    EXPECT_FALSE(spin.CanGetFree());
    // One second short of the 1800 that make half an hour. The next second reaches the limit
    // exactly, and that is enough.
    engine::Clock::Advance(std::chrono::seconds(1799));
    EXPECT_FALSE(spin.CanGetFree());
    engine::Clock::Advance(std::chrono::seconds(1));
    EXPECT_TRUE(spin.CanGetFree());
    spin.SetTimeStart();
    EXPECT_FALSE(spin.CanGetFree());
    // A start time that cannot be read allows the free spin, so a damaged save does not block it
    // for good.
    spin.str_timeStart = "broken";
    EXPECT_TRUE(spin.CanGetFree());
}

}  // namespace
