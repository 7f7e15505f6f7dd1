/*
 * Checks what a single move into a room does to the hero and what the returned Step says about it.
 * A table of one-row castles runs through Start and one Resolve each, comparing both the Step and
 * the changed HeroState. Longer sequences then reuse one state across moves, first to carry a key
 * to a princess and then to hold Enter and Resolve to the same results. The last tests pin the
 * bare power arithmetic that such moves rest on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelRules.h"
#include "game/rules/PowerRules.h"
#include "tests/game/rules/LevelNotation.h"

using namespace levels;

namespace {

// One move from the start of a one-row castle: the hero stands in room 1, the move goes into `room`.
struct MoveCase {
    std::string name;
    int codition = 0;
    std::vector<std::string> row;
    int room = 0;
    // Left empty, the move is resolved at its worst outcome; Draw and Watched fill in one part of
    // it.
    Chance chance;
    // Index within the room's characters of the one met, or -1 when nobody is there.
    int met = -1;
    CharKind kind = CharKind::UNKNOWN;
    // Checked against both the step and the state, so the two can't drift apart.
    int64_t powerAfter = 0;
    bool died = false;
    // Tells that nobody is left in the room, which can hold together with died: the trap that
    // kills is used up too.
    bool cleared = false;
    bool won = false;
    // The character id of what the hero keeps from the move; power gained from a beaten enemy is
    // no reward and leaves this empty.
    std::optional<int> rewardID;
};

// The amount a random power gives: with a draw of 4 the hero goes from 10 to 14, whatever the 5
// written in the castle.
Chance Draw(int64_t v) { return {v, std::nullopt, std::nullopt}; }
Chance Watched() { return {std::nullopt, true, std::nullopt}; }

}  // namespace

TEST(LevelRules, ResolveReportsWhatOneMoveDid) {
    // The values are positional, in the order of MoveCase's fields, so a new field belongs at the
    // end or every case shifts. Many castles carry a spare enemy in another room: with codition 0,
    // beating the last enemy wins, and the spare keeps won false for moves that only test a
    // pickup. In the first case 9 is beaten for 10 + 9 = 19, while the 20 behind it keeps the room
    // uncleared.
    const std::vector<MoveCase> cases = {
        {"a weaker enemy is beaten and its power gained",
         0,
         {"|E9 E20", "|H10"},
         0,
         {},
         0,
         CharKind::ENEMY,
         19,
         false,
         false,
         false,
         std::nullopt},
        {"a tie loses", 0, {"|E10", "|H10"}, 0, {}, 0, CharKind::ENEMY, 10, true, false, false, std::nullopt},
        {"the last enemy beaten wins",
         0,
         {"|E3", "|H10"},
         0,
         {},
         0,
         CharKind::ENEMY,
         13,
         false,
         true,
         true,
         std::nullopt},
        {"a trap down to nothing kills",
         0,
         {"|T-10", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::ADDER,
         0,
         true,
         true,
         false,
         std::nullopt},
        {"a divider rounds up",
         0,
         {"|D3", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::MULTIPLIER,
         4,
         false,
         true,
         false,
         std::nullopt},
        {"a random power takes the draw given",
         0,
         {"|R5", "|H10", "|E1"},
         0,
         Draw(4),
         0,
         CharKind::RANDOM_POWER,
         14,
         false,
         true,
         false,
         std::nullopt},
        {"a random power without a draw takes the worst",
         0,
         {"|R5", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::RANDOM_POWER,
         5,
         false,
         true,
         false,
         std::nullopt},
        {"a weapon is equipped and kept",
         0,
         {"|W4", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::WEAPON,
         14,
         false,
         true,
         false,
         10},
        {"a weapon behind an advertisement not watched stays",
         0,
         {"|V4", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::AD_WEAPON,
         10,
         false,
         false,
         false,
         std::nullopt},
        {"a weapon behind a watched advertisement is taken",
         0,
         {"|V4", "|H10", "|E1"},
         0,
         Watched(),
         0,
         CharKind::AD_WEAPON,
         14,
         false,
         true,
         false,
         24},
        {"a coin goes in the bag",
         0,
         {"|C", "|H10", "|E1"},
         0,
         {},
         0,
         CharKind::ITEM,
         10,
         false,
         true,
         false,
         2},
        {"a princess without a key waits",
         2,
         {"|P", "|H10"},
         0,
         {},
         0,
         CharKind::PRINCESS,
         10,
         false,
         false,
         false,
         std::nullopt},
        {"the boss alone wins a boss level",
         1,
         {"|B5", "|H10", "|E50"},
         0,
         {},
         0,
         CharKind::BOSS,
         15,
         false,
         true,
         true,
         std::nullopt},
        {"a level is won only once the room is cleared",
         1,
         {"|B5 E50", "|H10"},
         0,
         {},
         0,
         CharKind::BOSS,
         15,
         false,
         false,
         false,
         std::nullopt},
        {"the hero's own empty room meets nobody",
         0,
         {"|E5", "|H10"},
         1,
         {},
         -1,
         CharKind::UNKNOWN,
         10,
         false,
         true,
         false,
         std::nullopt},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelModel model = Castle(c.codition, {c.row});
        // Without the camera limit the outcome depends on the rules alone, not on which rooms
        // would be on screen.
        const LevelRules rules(model, DefaultCatalog(), Anywhere());
        HeroState state = rules.Start();
        // Resolve changes the state in place, so the checks below read the move's result from both
        // sides.
        const Step step = rules.Resolve(state, c.room, c.chance);
        EXPECT_EQ(step.room, c.room);
        // The hero ends up in the chosen room even when it dies there or the character stays, as
        // with the princess who waits.
        EXPECT_EQ(state.room, c.room);
        EXPECT_EQ(step.met, c.met);
        EXPECT_EQ(step.kind, c.kind);
        // Holds for the whole table because each castle starts the hero at 10; a case with another
        // start would fail here.
        EXPECT_EQ(step.powerBefore, 10);
        EXPECT_EQ(step.powerAfter, c.powerAfter);
        EXPECT_EQ(state.power, c.powerAfter);
        EXPECT_EQ(step.died, c.died);
        EXPECT_EQ(step.cleared, c.cleared);
        EXPECT_EQ(step.won, c.won);
        // Spelled out as an optional so that no reward and a reward with the wrong id both show up
        // as a mismatch.
        EXPECT_EQ(step.reward ? std::optional<int>(step.reward->charID) : std::nullopt, c.rewardID);
    }
}

TEST(LevelRules, KeysAndAFreedPrincessShowInTheSteps) {
    // The key has to come first: the same state goes through both moves, and freeing the princess
    // spends the key picked up in room 2.
    const LevelModel model = Castle(2, {{"|P", "|H10", "|K"}});
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    HeroState state = rules.Start();
    const Step key = rules.Resolve(state, 2);
    EXPECT_EQ(key.keysBefore, 0);
    EXPECT_EQ(key.keysAfter, 1);
    EXPECT_EQ(key.reward->charID, 55);
    // With codition 2 the key alone wins nothing; the level ends when the princess is freed.
    EXPECT_FALSE(key.won);
    const Step freed = rules.Resolve(state, 0);
    EXPECT_EQ(freed.kind, CharKind::PRINCESS);
    EXPECT_EQ(freed.keysAfter, 0);
    EXPECT_TRUE(freed.cleared);
    EXPECT_TRUE(freed.won);
}

TEST(LevelRules, TheSearchMoveIsTheResolvedStep) {
    // Enter, which the solver runs, is Resolve at chance's worst: same state, same outcome.
    const LevelModel model = Castle(0, {{"|E4 R3 D2", "|H10", "|A5 M3 E30"}});
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    HeroState entered = rules.Start(), resolved = rules.Start();
    // Each entry meets one character, so a room of three is entered three times. The order
    // matters: the hero needs the 33 it has after the multiplier to beat the 30.
    for (int r : {0, 0, 0, 2, 2, 2}) {
        // Fresh for each move, so a flag raised by one can't pass for the next one's.
        bool overflow = false;
        const StepResult result = rules.Enter(entered, r, overflow);
        const Step step = rules.Resolve(resolved, r);
        EXPECT_EQ(result, step.Result());
        EXPECT_EQ(overflow, step.overflow);
        EXPECT_EQ(entered.power, resolved.power);
        // Compared after every move, not just at the end, so a difference is caught at the step
        // that makes it.
        EXPECT_EQ(entered.progress, resolved.progress);
        EXPECT_EQ(entered.unlocked, resolved.unlocked);
    }
    EXPECT_EQ(resolved.power, 63);  // 10 +4 -3, halved up to 6, +5, x3, +30
}

TEST(PowerRules, StrictlyMorePowerWinsAndNothingLeftIsDeath) {
    // Equal power isn't enough, which is why the tie in the table above kills the hero.
    EXPECT_TRUE(HeroBeats(11, 10));
    EXPECT_FALSE(HeroBeats(10, 10));
    EXPECT_FALSE(HeroBeats(9, 10));
    EXPECT_TRUE(PowerLeft(1));
    EXPECT_FALSE(PowerLeft(0));
    EXPECT_FALSE(PowerLeft(-3));
}

TEST(PowerRules, AMultiplierMultipliesOrDividesRoundingUp) {
    struct Case {
        int64_t power;
        // The sign picks the operation: above zero multiplies, zero changes nothing, below zero
        // divides by the size of the number.
        int factor;
        int64_t after;
    };
    // Rounding up means a divider can't take the last point: 1 by -5 is 0.2 and stays 1, and 7 by
    // -2 is 3.5 and becomes 4. The last case pins single-precision division: 16777217 is 2^24 + 1,
    // which a float can't hold, so even dividing by one gives 16777216.
    for (const Case& c : std::vector<Case>{{5, 3, 15},
                                           {5, 1, 5},
                                           {5, 0, 5},
                                           {10, -3, 4},
                                           {7, -2, 4},
                                           {1, -5, 1},
                                           {16777217, -1, 16777216}}) {
        EXPECT_EQ(Multiplied(c.power, c.factor), c.after) << c.power << " by " << c.factor;
    }
}
