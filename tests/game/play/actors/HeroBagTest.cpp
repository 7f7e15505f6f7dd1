/*
 * Checks the hero's bag of character stacks, the marker that reflects it and the weighted reward
 * draw. Most bag tests use a lone component and compare the list of stacks after an operation,
 * because merging, order and removal of emptied entries are part of the result. The marker test
 * starts a level instead and goes through the hero's own bag, as the arrow follows that one.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "game/play/actors/EnemyReward.h"
#include "game/play/actors/HeroArrow.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

class HeroBagTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        bag = engine::GameObject::Create("bag")->AddComponent<HeroBag>();
    }
    // Returns -1 for a kind that is not in the bag, which keeps a missing entry apart from one
    // holding 0.
    int Amount(CharID id) const {
        const CharStack* s = bag->GetCharStackByCharID(id);
        return s ? s->Amount() : -1;
    }
    HeroBag* bag = nullptr;
};

TEST_F(HeroBagTest, InPutKeepsOneEntryPerKind) {
    bag->InPut(CharStack(CharID::COIN, 3));
    CharStack two(CharID::COIN, 2);
    bag->InPut(two);
    bag->InPut(std::nullopt);
    ASSERT_EQ(bag->LstCharStack().size(), 1u);
    EXPECT_EQ(Amount(CharID::COIN), 5);
    // The caller's stack grows to 12 while the bag stays at 5, so merging must not tie the two
    // together.
    two.Add(10);
    EXPECT_EQ(Amount(CharID::COIN), 5) << "the bag keeps its own stack";
}

TEST_F(HeroBagTest, PutOut) {
    struct Case {
        std::vector<CharStack> bag;
        CharStack want;
        bool donotenought;
        bool answer;
        std::vector<CharStack> after;
    };
    const CharID K = CharID::ITEMKEY;
    const std::vector<Case> cases{
        {{{K, 1}}, {K, 1}, false, true, {}},
        {{{K, 3}}, {K, 1}, false, true, {{K, 2}}},
        {{{K, 1}}, {K, 2}, false, false, {{K, 1}}},
        {{{K, 1}}, {K, 2}, true, true, {}},
        {{{K, 5}, {CharID::COIN, 1}, {K, 1}}, {K, 2}, false, true, {{K, 3}, {CharID::COIN, 1}, {K, 1}}},
        {{{CharID::COIN, 1}}, {K, 1}, true, false, {{CharID::COIN, 1}}},
    };
    // AddRange keeps the entries as given. In the fifth case the first key stack pays alone, 5 - 2
    // = 3, and the later one keeps its 1.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        bag->Clear();
        bag->AddRange(cases[i].bag);
        EXPECT_EQ(bag->PutOut(cases[i].want, cases[i].donotenought), cases[i].answer);
        EXPECT_EQ(bag->LstCharStack(), cases[i].after);
    }
}

TEST_F(HeroBagTest, EnoughtCharNeedsOneEntryWithTheWholeAmount) {
    bag->AddRange({{CharID::ITEMKEY, 1}, {CharID::ITEMKEY, 1}});
    EXPECT_TRUE(bag->EnoughtChar({CharID::ITEMKEY, 1}));
    // The two entries hold 2 keys together, but amounts are not added up across entries.
    EXPECT_FALSE(bag->EnoughtChar({CharID::ITEMKEY, 2}));
    EXPECT_FALSE(bag->EnoughtChar({CharID::COIN, 1}));
}

TEST_F(HeroBagTest, MarkerShowsTheFirstQuestItemOrTheArrow) {
    Start(nullptr);
    HeroMain* hero = Hero();
    ASSERT_NE(hero, nullptr);
    HeroArrow* arrow = hero->gameObject()->GetComponent<HeroArrow>();
    ASSERT_NE(arrow, nullptr);
    // A coin changes nothing on the marker. The key gets its icon although the coin came first, so
    // the search skips stacks that are not quest items.
    hero->Hr_Bag()->InPut(CharStack(CharID::COIN, 1));
    EXPECT_EQ(arrow->Picture(), arrow->defaulArrow);
    hero->Hr_Bag()->InPut(CharStack(CharID::ITEMKEY, 1));
    EXPECT_EQ(arrow->Picture(), "icons/marker_key");
    hero->Hr_Bag()->Clear();
    EXPECT_EQ(arrow->Picture(), arrow->defaulArrow);
}

TEST_F(HeroBagTest, RewardDraw) {
    Start(nullptr);
    auto* table = engine::GameObject::Create("reward")->AddComponent<EnemyReward>();
    table->lstEnemyRewardsInfo = {{0, CharID::COIN, 1, 2}, {0, CharID::GEM, 1, 2}};
    EXPECT_FALSE(table->GetReward()) << "all weights 0";
    // No template is registered for this kind, so a draw that wins it has to come back empty.
    table->lstEnemyRewardsInfo = {{10, static_cast<CharID>(7777), 1, 2}};
    EXPECT_FALSE(table->GetReward()) << "no template for the winner";
    table->lstEnemyRewardsInfo = {{10, CharID::COIN, 3, 6}};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table->GetReward()->Amount());
    // The upper bound is exclusive: 3 to 6 yields 3, 4 or 5. With 200 draws, missing one of them
    // is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    table->lstEnemyRewardsInfo = {{30, CharID::COIN, 1, 2}, {20, CharID::GEM, 1, 2}};
    int coins = 0;
    for (int i = 0; i < 1000; ++i) coins += table->GetReward()->CharID() == CharID::COIN;
    // Weights 30 and 20 give coins a share of 30 / 50, so 600 of 1000 are expected. The standard
    // deviation is about 15, which puts the tolerance of 80 beyond five of them.
    EXPECT_NEAR(coins, 600, 80);
}

}  // namespace
