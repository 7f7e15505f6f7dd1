/*
 * Checks the rules of the player record in memory: its starting values, how items are added,
 * removed and looked up, level progress, the count of days online and the text form of dates. Most
 * tests start from CreateNew, so the 10 starting coins and the Skin_00 stack are part of the
 * expected numbers. Time passes only when a test advances the engine clock.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {

class PlayerDataTest : public testing_support::GameFixture {};

TEST_F(PlayerDataTest, NewRecordHasStartingValues) {
    PlayerData data = PlayerData::CreateNew();
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.SkinID, ItemID::Skin_00);
    ASSERT_EQ(data.Eventory.size(), 2u);
    EXPECT_EQ(data.Eventory[0], ItemStack(ItemID::Skin_00, 1));
    EXPECT_EQ(data.Eventory[1], ItemStack(ItemID::COIN, 10));
    ASSERT_EQ(data.SaveADShop.size(), 3u);
    EXPECT_EQ(data.SaveADShop[2], ItemStack(ItemID::CRYSTAL, 0));
    EXPECT_EQ(data.QuestMSave.LstQuestDay.size(), 4u);
    EXPECT_EQ(data.QuestMSave.LstQuestWeek.size(), 9u);
    EXPECT_EQ(data.QuestMSave.LstQuestMonth.size(), 9u);
    EXPECT_EQ(data.QuestMSave.LstQuestAchie.size(), 3u);
    EXPECT_EQ(data.QuestMSave.LstQuestMonth[8].levelQuest, 2);
    EXPECT_EQ(data.FirstCreat_Str, SaveDate::Today());
    EXPECT_EQ(data.saveTime.dayOnline, 0);
    EXPECT_TRUE(data.FirstCreat().has_value());
}

TEST_F(PlayerDataTest, RemoveItemNeedsEnough) {
    struct Case {
        int have, take;
        bool ok;
        int left;
    };
    // Taking exactly what is there succeeds and leaves 0, and taking 0 succeeds without a change.
    // A negative amount is refused, because subtracting -3 from 5 would hand out 3 items.
    for (const Case& c :
         {Case{10, 10, true, 0}, Case{9, 10, false, 9}, Case{5, 0, true, 5}, Case{5, -3, false, 5}}) {
        PlayerData data = PlayerData::CreateNew();
        // Sets the amount through the returned reference, which skips the rules and events of
        // AddItem and RemoveItem.
        data.GetItemSaveByItemId(ItemID::COIN).amount = c.have;
        EXPECT_EQ(data.RemoveItem(ItemStack(ItemID::COIN, c.take)), c.ok) << c.have << " - " << c.take;
        EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, c.left);
    }
}

TEST_F(PlayerDataTest, EnoughtNeverCreatesAStackButLookupDoes) {
    PlayerData data = PlayerData::CreateNew();
    // Asking for an item the record does not hold must leave the two starting stacks alone. The
    // lookup below does add a third stack, with amount 0.
    EXPECT_FALSE(data.Enought(ItemID::GEM));
    EXPECT_EQ(data.Eventory.size(), 2u);
    ItemStack& gem = data.GetItemSaveByItemId(ItemID::GEM);
    EXPECT_EQ(gem.amount, 0);
    EXPECT_EQ(data.Eventory.size(), 3u);
    gem.amount = 4;  // the returned stack is the live one
    EXPECT_TRUE(data.Enought(ItemID::GEM));
}

TEST_F(PlayerDataTest, AddItemAccumulatesAndNegativeAddNeverGoesBelowZero) {
    PlayerData data = PlayerData::CreateNew();
    EXPECT_TRUE(data.AddItem(ItemStack(ItemID::GEM, 3)));
    EXPECT_TRUE(data.AddItem(ItemStack(ItemID::GEM, 4)));
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::GEM).amount, 7);
    engine::LogCapture log;
    // The first entry takes 10 coins down to 6 and adds 4 to the total spent. The second asks for
    // 100, more than is left, so both the 6 coins and the total of 4 stay as they are.
    data.AddItem(std::vector<ItemStack>{ItemStack(ItemID::COIN, -4), ItemStack(ItemID::COIN, -100)});
    EXPECT_TRUE(log.Contains("Add COIN negative -4"));
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::TOTAL_SPENT_KEY), 4);
}

TEST_F(PlayerDataTest, PassLevelOnlyMovesForward) {
    PlayerData data = PlayerData::CreateNew();
    data.Level = 7;
    // Replaying level 3 with the record at 7 must not pull it back. Passing level 7 itself moves
    // it on to 8.
    data.PassLevel(3);
    EXPECT_EQ(data.Level, 7);
    data.PassLevel(7);
    EXPECT_EQ(data.Level, 8);
}

TEST_F(PlayerDataTest, DayOnlineCountsOncePerCalendarDay) {
    PlayerData data = PlayerData::CreateNew();
    EXPECT_FALSE(data.saveTime.CheckDayOnline());
    engine::Clock::Advance(std::chrono::hours(1));
    EXPECT_FALSE(data.saveTime.CheckDayOnline());
    engine::Clock::Advance(std::chrono::hours(24));
    EXPECT_TRUE(data.saveTime.CheckDayOnline());
    EXPECT_FALSE(data.saveTime.CheckDayOnline());
    // Five days away count as one more day online, so the total is 2: it counts days with a check,
    // not days gone by.
    engine::Clock::Advance(std::chrono::hours(24 * 5));
    EXPECT_TRUE(data.saveTime.CheckDayOnline());
    EXPECT_EQ(data.saveTime.dayOnline, 2);
    EXPECT_EQ(data.saveTime.lastTimeOnline, SaveDate::Today());
}

TEST_F(PlayerDataTest, DatesAreLocalTextThatReadsBack) {
    const auto now = SaveDate::Now();
    const std::string text = SaveDate::Format(now);
    // Ten characters of date, one space and eight of time make 19.
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[10], ' ');
    const auto back = SaveDate::Parse(text);
    ASSERT_TRUE(back);
    // The text stops at whole seconds, so the parsed time may lie a fraction of a second before
    // `now`. The cast cuts that fraction off.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(now - *back).count(), 0);
    // The month 13 and the last text are both 19 characters long, so a check of the length alone
    // would let them through. The others are empty, lack the time or have one character too many.
    for (const char* bad :
         {"", "2026-13-01 00:00:00", "2026-01-01", "2026-01-01 00:00:00x", "garbage text here!!"}) {
        EXPECT_FALSE(SaveDate::Parse(bad)) << bad;
    }
}

}  // namespace
