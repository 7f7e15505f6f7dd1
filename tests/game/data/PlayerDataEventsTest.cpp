/*
 * Checks which events a player record sends when its items, skin or login day change. Three plain
 * listener functions copy what they receive into shared lists, and the tests change a record and
 * then read those lists. SetUp empties the lists before it registers the listeners, and TearDown
 * removes the same three.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/PlayerData.h"
#include "tests/support/GameFixture.h"

namespace {

// Plain functions have no fixture object to write to, so the received events are kept at file
// level. They would carry over between tests if SetUp did not clear them.
std::vector<EventKey::IteamChange> items;
std::vector<EventKey::QuestEvent> quests;
std::vector<EventKey::EventSkinChange> skins;

void OnItem(const EventKey::IteamChange& e) { items.push_back(e); }
void OnQuest(const EventKey::QuestEvent& e) { quests.push_back(e); }
void OnSkin(const EventKey::EventSkinChange& e) { skins.push_back(e); }

class PlayerDataEventsTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        items.clear();
        quests.clear();
        skins.clear();
        EventDispatcher::AddListener(&OnItem);
        EventDispatcher::AddListener(&OnQuest);
        EventDispatcher::AddListener(&OnSkin);
    }
    void TearDown() override {
        EventDispatcher::RemoveListener(&OnItem);
        EventDispatcher::RemoveListener(&OnQuest);
        EventDispatcher::RemoveListener(&OnSkin);
        GameFixture::TearDown();
    }
};

TEST_F(PlayerDataEventsTest, InventoryChangesAreAnnounced) {
    PlayerData data = PlayerData::CreateNew();
    data.AddItem(ItemStack(ItemID::GEM, 5));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].itemID, ItemID::GEM);
    EXPECT_EQ(items[0].curAmount, 5);
    EXPECT_EQ(items[0].changeAmount, 5);
    EXPECT_TRUE(data.RemoveItem(ItemStack(ItemID::COIN, 4)));
    ASSERT_EQ(items.size(), 2u);
    // A new record holds 10 coins, so taking 4 leaves 6. The change is reported as a positive 4
    // even though it is a removal.
    EXPECT_EQ(items[1].curAmount, 6);
    EXPECT_EQ(items[1].changeAmount, 4);
    // Adding the gems raised no quest event, so the one found here comes from spending coins.
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].QuestID, QuestID::SPENTCOIN);
    EXPECT_EQ(quests[0].Amount, 4);
    EXPECT_TRUE(data.RemoveItem(ItemStack(ItemID::GEM, 2)));
    EXPECT_EQ(quests.back().QuestID, QuestID::SPENTGEM);
}

TEST_F(PlayerDataEventsTest, FailedRemovalAnnouncesNothing) {
    PlayerData data = PlayerData::CreateNew();
    // One coin more than the 10 a new record holds.
    EXPECT_FALSE(data.RemoveItem(ItemStack(ItemID::COIN, 11)));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(quests.empty());
}

TEST_F(PlayerDataEventsTest, SkinChangeOnlyWhenDifferent) {
    PlayerData data = PlayerData::CreateNew();
    // The record already starts with this skin, so setting it again must stay silent.
    data.SetSkinID(ItemID::Skin_00);
    EXPECT_TRUE(skins.empty());
    data.SetSkinID(ItemID::Skin_02);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0].IDBefor, ItemID::Skin_00);
    EXPECT_EQ(skins[0].IDAfter, ItemID::Skin_02);
    EXPECT_EQ(data.SkinID, ItemID::Skin_02);
}

TEST_F(PlayerDataEventsTest, NewRecordAndNewDayCountAsLogins) {
    DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // With no save to read, LoadData makes a new record, and its new time record counts as the
    // first login.
    manager->LoadData();
    ASSERT_EQ(quests.size(), 1u) << "a fresh time record";
    EXPECT_EQ(quests[0].QuestID, QuestID::LOGIN);
    manager->PlayerData().saveTime.CheckDayOnline();
    EXPECT_EQ(quests.size(), 1u) << "same day";
    // A full 24 hours always lands on another calendar day than the one the last check saw.
    engine::Clock::Advance(std::chrono::hours(24));
    manager->PlayerData().saveTime.CheckDayOnline();
    EXPECT_EQ(quests.size(), 2u);
}

}  // namespace
