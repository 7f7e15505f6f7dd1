/*
 * Plays single moves against small castles and checks what each one leaves in the hero's bag,
 * weapon slot and power. A state starts from the hero the rules give, and each Play changes it in
 * place, so later checks build on earlier moves. Outcomes the rules cannot decide, such as loot or
 * a skipped advertisement, are handed in through a Chance. Power granted outside a move is checked
 * on bare states, without a castle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelState.h"
#include "tests/game/rules/LevelNotation.h"

using namespace levels;

namespace {

LevelState StartOf(const LevelRules& rules) {
    LevelState state;
    state.hero = rules.Start();
    return state;
}

}  // namespace

TEST(LevelState, AMoveFillsTheBagAndEquipsWhatItTakes) {
    // Rooms: 0 coin, 1 hero, 2 weapon, 3 key, 4 princess, 5 enemy, 6 random weapon.
    const LevelModel model = Castle(2, {{"|C", "|H10", "|W5", "|K", "|P", "|E3", "|RW"}});
    // The rooms are entered so that each one lies next to a room the hero has already been in.
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    LevelState state = StartOf(rules);
    Play(rules, state, 0);
    Play(rules, state, 0);  // nobody left: nothing more
    EXPECT_EQ(state.bag, (std::vector<BagEntry>{{2, 1}}));
    Play(rules, state, 2);
    EXPECT_EQ(state.weapon, 10);
    EXPECT_EQ(state.hero.power, 15);
    Play(rules, state, 3);
    EXPECT_EQ(state.Amount(55), 1);
    const Step freed = Play(rules, state, 4);
    EXPECT_TRUE(freed.won);
    EXPECT_EQ(state.Amount(55), 0) << "the princess took the key";
    // A spent key leaves no entry of amount zero behind, and the equipped weapon also counts as a
    // bag item.
    EXPECT_EQ(state.bag, (std::vector<BagEntry>{{2, 1}, {10, 1}}));
    Chance loot;
    loot.loot = CharEntry{2, 7};
    const Step beaten = Play(rules, state, 5, loot);
    ASSERT_TRUE(beaten.reward);
    EXPECT_EQ(state.Amount(2), 8) << "the enemy's drop adds to the coins taken";
    Play(rules, state, 6);
    EXPECT_EQ(state.Amount(51), 1) << "a random weapon goes into the bag as itself";
    EXPECT_EQ(state.weapon, 10) << "the weapon it gives is the game's draw, not the rules'";
}

TEST(LevelState, NothingIsBaggedFromALostFightOrAnUnwatchedAdvertisement) {
    const LevelModel model = Castle(0, {{"|E20", "|H10", "|V5"}});
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    LevelState state = StartOf(rules);
    Chance skipped;
    skipped.adWatched = false;
    Play(rules, state, 2, skipped);
    EXPECT_TRUE(state.bag.empty());
    EXPECT_EQ(state.weapon, 0);
    // Loot is offered although 10 loses to 20, so the empty bag shows that a lost fight withholds
    // the drop.
    Chance loot;
    loot.loot = CharEntry{2, 7};
    const Step lost = Play(rules, state, 0, loot);
    EXPECT_TRUE(lost.died);
    EXPECT_TRUE(state.bag.empty());
}

// The sum is clamped at both ends and the return value tells whether any power is left: 10 - 30
// gives 0 and false, not -20.
TEST(LevelState, PowerGivenOutsideAMoveStaysInRange) {
    struct Case {
        int64_t power;
        int64_t amount;
        int64_t after;
        bool alive;
    };
    const std::vector<Case> cases = {
        {0, 5, 5, true},                                             // a revive after a lost fight
        {10, -10, 0, false},                                         // nothing left is dead
        {10, -30, 0, false},                                         // and never below nothing
        {LevelRules::kMaxPower - 1, 5, LevelRules::kMaxPower, true}  // the 32-bit range holds
    };
    for (const Case& c : cases) {
        LevelState state;
        state.hero.power = c.power;
        EXPECT_EQ(GrantPower(state, c.amount), c.alive) << c.power << " + " << c.amount;
        EXPECT_EQ(state.hero.power, c.after) << c.power << " + " << c.amount;
    }
}
