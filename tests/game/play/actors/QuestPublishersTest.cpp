/*
 * Checks that actions in the game reach the weekly quests. A real ListenerManager is added before
 * the board starts, so the events published by play change the saved quest amounts, and the tests
 * read those amounts back. The board table makes one tap per case and compares the quests it
 * names. The spending test skips the board actions and calls the player's inventory directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/meta/ListenerManager.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;  // CellDataType::NORMAL

// Real play over the real listener: each case performs an action on the board and reads the weekly
// quests, which hold every kind.
class QuestPublishersTest : public PlayFixture {
  protected:
    // The listener comes after the base set-up and before the level starts, so it hears everything
    // the board publishes. DontDestroyOnLoad keeps it alive if a scene is loaded in between.
    void SetUp() override {
        PlayFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("ListenerManager");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<ListenerManager>();
    }
    int Weekly(QuestID id) {
        for (const QuestSave& q : manager->PlayerData().QuestMSave.LstQuestWeek)
            if (q.QuestID == id) return q.Amount;
        // -1 tells a missing quest from one that has no progress, so an expected 0 also proves
        // that the quest exists.
        return -1;
    }
};

// expected lists just the quests to compare. A quest left out of the map is not checked.
struct PlayCase {
    const char* name;
    std::vector<std::pair<CharID, int>> right;  // the room right of the hero's (hero power 50)
    int codition;
    std::map<QuestID, int> expected;
};

class QuestPlayPublishersTest : public QuestPublishersTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(QuestPlayPublishersTest, EachActionAdvancesItsQuests) {
    const PlayCase c = GetParam();
    nlohmann::json layout = Layout({{Cell(N, {{CharID::HERO, 50}}), Cell(N, c.right)}}, c.codition);
    Start(&layout);
    ASSERT_EQ(Status(), HeroMain::Status::IDLE) << c.name;
    TapRoom(1, 0);
    Settle();
    Settle();
    Step(3);  // a win is set up two seconds after the last action
    for (const auto& [id, amount] : c.expected)
        EXPECT_EQ(Weekly(id), amount) << c.name << " " << ToString(id);
}

// One tap resolves one character. In the first case the second enemy survives, which gives KILL 1
// but LEVEL 0, and in the weapon case the enemy behind the weapon is not fought, which gives KILL
// 0.
INSTANTIATE_TEST_SUITE_P(
    Board, QuestPlayPublishersTest,
    testing::Values(
        PlayCase{"enemy",
                 {{CharID::ENEMY0_0, 4}, {CharID::ENEMY0_1, 3}},
                 0,
                 {{QuestID::KILL, 1}, {QuestID::TRAVEL, 1}, {QuestID::LEVEL, 0}}},
        PlayCase{"last enemy wins the level",
                 {{CharID::ENEMY0_0, 4}},
                 0,
                 {{QuestID::KILL, 1}, {QuestID::TRAVEL, 1}, {QuestID::LEVEL, 1}, {QuestID::GETITEM, 0}}},
        PlayCase{"boss", {{CharID::ENEMY9_0, 20}}, 1, {{QuestID::KILL, 1}, {QuestID::LEVEL, 1}}},
        PlayCase{"weapon",
                 {{CharID::WEAPON01_0, 3}, {CharID::ENEMY0_0, 1}},
                 0,
                 {{QuestID::GETITEM, 1}, {QuestID::KILL, 0}, {QuestID::TRAVEL, 1}}},
        // A key is a collectable, not a quest character: it gets nothing.
        PlayCase{"key",
                 {{CharID::ITEMKEY, 1}, {CharID::ENEMY0_0, 1}},
                 0,
                 {{QuestID::GETITEM, 0}, {QuestID::KILL, 0}, {QuestID::TRAVEL, 1}}}),
    [](const auto& testInfo) {
        // googletest accepts only letters, digits and underscores in these names, so "last enemy
        // wins the level" becomes last_enemy_wins_the_level. The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name = testInfo.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Spending goes through the one inventory call every spender uses.
TEST_F(QuestPublishersTest, SpendingCountsWhatTheInventoryReallyGaveUp) {
    Start();
    PlayerData& player = manager->PlayerData();
    player.AddItem(ItemStack(ItemID::COIN, 990));
    player.AddItem(ItemStack(ItemID::GEM, 20));
    // The cases share one player and run in order, so coins and gems are running totals: 250
    // coins, then 250 + 30 = 280. Removing more than is owned, or a negative amount, returns false
    // and leaves both totals alone.
    struct Case {
        const char* name;
        std::function<bool()> spend;
        bool spent;
        int coins, gems;
    } cases[] = {
        {"remove coins", [&] { return player.RemoveItem(ItemStack(ItemID::COIN, 250)); }, true, 250, 0},
        {"negative add", [&] { return player.AddItem(ItemStack(ItemID::COIN, -30)); }, true, 280, 0},
        {"remove gems", [&] { return player.RemoveItem(ItemStack(ItemID::GEM, 5)); }, true, 280, 5},
        {"more than owned", [&] { return player.RemoveItem(ItemStack(ItemID::GEM, 500)); }, false, 280, 5},
        {"a negative removal", [&] { return player.RemoveItem(ItemStack(ItemID::COIN, -7)); }, false, 280, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.spend(), c.spent) << c.name;
        EXPECT_EQ(Weekly(QuestID::SPENTCOIN), c.coins) << c.name;
        EXPECT_EQ(Weekly(QuestID::SPENTGEM), c.gems) << c.name;
    }
}

}  // namespace
