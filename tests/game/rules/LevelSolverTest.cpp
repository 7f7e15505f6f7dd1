#include <gtest/gtest.h>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelSolver.h"
#include "game/rules/ReachBound.h"
#include "tests/game/rules/LevelNotation.h"

using namespace levels;

namespace {

struct Solved {
    LevelModel model;
    LevelRules rules;
    SolveResult result;
    std::vector<std::string> line;
    std::vector<TraceStep> trace;
    explicit Solved(LevelModel m, RulesOptions options = Anywhere(),
                    size_t shortestBudget = LevelSolver::kShortestBudget)
        : model(std::move(m)), rules(model, DefaultCatalog(), options) {
        LevelSolver solver(rules, shortestBudget);
        result = solver.Solve();
        line = solver.FormatLine(result.line);
        trace = solver.Trace(result.line);
    }
    int64_t FinalPower() const { return trace.empty() ? rules.HeroPower() : trace.back().power; }
};

}  // namespace

TEST(LevelSolver, FindsTheOnlyOrderThatWins) {
    // 14 first loses to 10; 5 first gives 15, then 14 gives 29.
    Solved s(Castle(0, {{"|E14", "|H10", "|E5"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 2 0", "room 0 0"}));
    EXPECT_EQ(s.FinalPower(), 29);
    EXPECT_EQ(s.trace.back().result, StepResult::WON);
}

TEST(LevelSolver, ReportsALevelThatCannotBeWon) {
    Solved s(Castle(0, {{"|H10", "|E5", "|E40"}}));
    EXPECT_FALSE(s.result.solvable);
    EXPECT_FALSE(s.result.capped);
    EXPECT_GT(s.result.statesSearched, 0u);
}

TEST(LevelSolver, EqualPowerLoses) {
    EXPECT_FALSE(Solved(Castle(0, {{"|H10", "|E10"}})).result.solvable);
    Solved s(Castle(0, {{"|H10", "|E9"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.FinalPower(), 19);
}

TEST(LevelSolver, PowerAtZeroLoses) {
    EXPECT_FALSE(Solved(Castle(0, {{"|H5", "|T-5 E1"}})).result.solvable);
    Solved s(Castle(0, {{"|H6", "|T-5 E0"}}));  // an enemy of 0 is beaten and adds nothing
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.FinalPower(), 1);
}

TEST(LevelSolver, MovesInOneRoomAreNext) {
    Solved s(Castle(0, {{"|H3", "|A5 E7 E14"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 1 0", "next", "next"}));
    std::vector<int64_t> powers;
    for (const TraceStep& t : s.trace) powers.push_back(t.power);
    EXPECT_EQ(powers, (std::vector<int64_t>{8, 15, 29}));
}

TEST(LevelSolver, HeroRoomCharactersAreTakenWithNext) {
    Solved s(Castle(0, {{"|H3 A5", "|E7"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"next", "room 1 0"}));
}

struct PowerCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    int64_t expected;  // power after the whole shortest line
};

class PowerRules : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerRules, EndsWithThePowerTheGameComputes) {
    Solved s(Castle(0, GetParam().rows));
    ASSERT_TRUE(s.result.solvable) << GetParam().name;
    EXPECT_EQ(s.FinalPower(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PowerRules,
    ::testing::Values(PowerCase{"adder", {{"|H3", "|A5 E1"}}, 9},
                      PowerCase{"multiplier", {{"|H7", "|M3 E1"}}, 22},
                      PowerCase{"divider rounds 7/2 up", {{"|H7", "|D2 E1"}}, 5},
                      PowerCase{"divider keeps 1", {{"|H1", "|D2 E0"}}, 1},
                      PowerCase{"divider by 3 of 10", {{"|H10", "|D3 E1"}}, 5},
                      PowerCase{"weapon adds its power", {{"|H4", "|W6 E9"}}, 19},
                      PowerCase{"random power at its worst", {{"|H10", "|R4 E5"}}, 11},
                      PowerCase{"random weapon and skin change nothing", {{"|H4", "|RW RS E3"}}, 7},
                      PowerCase{"coin changes nothing", {{"|H4", "|C E3"}}, 7}),
    [](const auto& param) {
        std::string n = param.param.name;
        for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST(LevelSolver, RandomPowerThatCouldKillIsAvoided) {
    // Worst draw of bound 10 at power 10 leaves 0; the line must grow first.
    Solved s(Castle(0, {{"|R10 E1", "|H10", "|E5"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line.front(), "room 2 0");
}

TEST(LevelSolver, DividerIsTakenWhileSmall) {
    // Halving 10 costs 5 and leaves 25 after the adder; halving 30 leaves 15, too little for the 18.
    Solved s(Castle(0, {{"|A20", "|H10", "|D2 E18"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 2 0", "room 0 0", "room 2 0"}));
    EXPECT_EQ(s.FinalPower(), 43);
}

TEST(LevelSolver, KeyMustComeBeforeThePrincess) {
    Solved s(Castle(2, {{"|P", "|H5", "|E3 K"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 2 0", "next", "room 0 0"}));
    EXPECT_EQ(s.trace.back().keys, 0);
}

TEST(LevelSolver, PrincessWithoutKeyWaits) {
    LevelModel m = Castle(2, {{"|P", "|H5", "|K"}});
    LevelRules rules(m, DefaultCatalog(), Anywhere());
    LevelSolver solver(rules);
    auto trace = solver.Trace({0, 2, 0});
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].result, StepResult::ALIVE);  // not freed, nothing lost
    EXPECT_EQ(trace[1].keys, 1);
    EXPECT_EQ(trace[2].result, StepResult::WON);
}

TEST(LevelSolver, AFreedPrincessTakesNoSecondKey) {
    // As the game plays it: a served princess stays in her room but asks nothing more.
    LevelModel m = Castle(2, {{"|P", "|H5", "|K K", "|P"}});
    LevelRules rules(m, DefaultCatalog(), Anywhere());
    auto trace = LevelSolver(rules).Trace({2, 2, 0, 0});
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[2].keys, 1);
    EXPECT_EQ(trace[3].keys, 1);  // the second key is kept for the other princess
    HeroState state = rules.Start();
    bool overflow = false;
    for (int r : {2, 2, 0, 0}) rules.Enter(state, r, overflow);
    EXPECT_TRUE(LevelSolver(rules).SolveFrom(state).solvable);
}

TEST(LevelSolver, KillBossIgnoresOtherEnemies) {
    Solved s(Castle(1, {{"|E50", "|H10", "|E6 B15"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line.size(), 2u);
}

TEST(LevelSolver, WinIsCheckedOnlyWhenTheRoomIsCleared) {
    // The last enemy falls in a room that still holds a coin: the coin (or an empty room) ends it.
    Solved s(Castle(0, {{"|H10", "|E5 C"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line.size(), 2u);
    EXPECT_EQ(s.trace[0].result, StepResult::ALIVE);
}

TEST(LevelSolver, RandomWeaponSkipsTheClearingTest) {
    LevelModel m = Castle(0, {{"|H10", "|E5 RW"}});
    LevelRules rules(m, DefaultCatalog());
    auto trace = LevelSolver(rules).Trace({1, 1, 1});
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[1].result, StepResult::ALIVE);  // taken, room empty, but no win yet
    EXPECT_EQ(trace[2].result, StepResult::WON);    // coming back to the empty room wins
}

TEST(LevelSolver, AdWeaponIsNotCountedOnUnlessWatched) {
    auto rows = std::vector<std::vector<std::string>>{{"|H10", "|V20 E25"}};
    EXPECT_FALSE(Solved(Castle(0, rows)).result.solvable);
    Solved watched(Castle(0, rows), RulesOptions{true, false});
    ASSERT_TRUE(watched.result.solvable);
    EXPECT_EQ(watched.FinalPower(), 55);
}

TEST(LevelSolver, LinesStayClearOfAdvertisementWeapons) {
    // Only the room with the weapon opens the way on; a line through it would hang on the player
    // watching the advertisement, so none is offered unless the advertisement is taken as watched.
    auto rows = std::vector<std::vector<std::string>>{{"|H10", "|V5", "|E3"}};
    EXPECT_FALSE(Solved(Castle(0, rows)).result.solvable);
    Solved watched(Castle(0, rows), RulesOptions{true, false});
    ASSERT_TRUE(watched.result.solvable);
    EXPECT_EQ(watched.FinalPower(), 18);
}

TEST(LevelSolver, LockedRoomsOpenOnlyFromANeighbour) {
    // (2,0) is locked until (1,0) is entered; a line that jumps there is refused.
    LevelModel m = Castle(0, {{"|H10", "|E3", "|E2"}});
    LevelRules rules(m, DefaultCatalog());
    LevelSolver solver(rules);
    EXPECT_TRUE(solver.Trace({2}).empty());
    Solved s(std::move(m));
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 1 0", "room 2 0"}));
}

TEST(LevelSolver, DropReachesAnyUnlockedRoomWhenScreenIsIgnored) {
    // After the hero went right, the far left room is still open from the start and can be dropped into.
    Solved s(Castle(0, {{"|E12", "|H10", "|E3", "|E1"}}));
    ASSERT_TRUE(s.result.solvable);
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 2 0", "room 0 0", "room 3 0"}));
}

TEST(LevelSolver, DropNeedsTheRoomOnScreen) {
    // From (2,0) the camera shows (1,0) to (3,0); (0,0) is two rooms away, off screen, so the hero
    // walks back through the emptied rooms.
    LevelModel m = Castle(0, {{"|E12", "|H10", "|E3", "|E1"}});
    LevelRules rules(m, DefaultCatalog());
    HeroState state = rules.Start();
    bool overflow = false;
    rules.Enter(state, rules.RoomByIndex(2, 0), overflow);
    EXPECT_TRUE(state.unlocked.Has(rules.RoomByIndex(0, 0)));
    EXPECT_FALSE(rules.Targets(state).Has(rules.RoomByIndex(0, 0)));
    EXPECT_TRUE(LevelSolver(rules).Trace({rules.RoomByIndex(2, 0), rules.RoomByIndex(0, 0)}).size() == 1);
    Solved s(std::move(m), RulesOptions{});
    EXPECT_EQ(s.line, (std::vector<std::string>{"room 2 0", "room 3 0", "room 2 0", "room 1 0", "room 0 0"}));
    EXPECT_EQ(s.trace.size(), 5u);  // every move of the line is on screen when it is made
}

TEST(LevelSolver, BigRoomUnlocksAllEightSides) {
    // The big room covers (1,0)-(2,1); entering it opens the rooms beside each quarter.
    LevelModel m =
        Castle(0, {{"|E40", "[", "]", "|E40"}, {"|H10", "{", "}E5", "|E40"}, {".", "|E40", "|E40", "."}});
    LevelRules rules(m, DefaultCatalog());
    const int big = rules.RoomByIndex(2, 1);
    ASSERT_GE(big, 0);
    EXPECT_EQ(rules.RoomByIndexCell(1, 0), big);
    EXPECT_EQ(rules.RoomByIndexCell(2, 0), big);
    EXPECT_EQ(rules.RoomByIndexCell(1, 1), big);
    HeroState start = rules.Start();
    EXPECT_TRUE(start.unlocked.Has(big));  // the hero's right neighbour is a quarter of it
    bool overflow = false;
    HeroState after = start;
    rules.Enter(after, big, overflow);
    EXPECT_TRUE(after.unlocked.Has(rules.RoomByIndex(0, 0)));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {1, 2}, {2, 2}}) {
        EXPECT_TRUE(after.unlocked.Has(rules.RoomByIndex(x, y))) << x << "," << y;
        EXPECT_FALSE(start.unlocked.Has(rules.RoomByIndex(x, y))) << x << "," << y;
    }
}

TEST(LevelSolver, CountsLosingFirstMoves) {
    // Four first moves: the 3 wins; 30 and 11 lose at once; the trap survives but leaves too little.
    LevelModel m = Castle(0, {{".", "|E25", "."}, {"|E11", "|H10", "|E3"}, {".", "|T-9 E12", "."}});
    LevelRules rules(m, DefaultCatalog());
    int first = 0;
    EXPECT_EQ(LevelSolver(rules).CountLosingFirstMoves(first), 3);
    EXPECT_EQ(first, 4);
}

TEST(LevelSolver, FlagsPowerBeyond32Bits) {
    Solved s(Castle(0, {{"|H2000000000", "|M2 E1"}}));
    EXPECT_TRUE(s.result.overflow);
}

namespace {

// A square castle of weak enemies, the hero in the bottom-left room: every order wins, so a breadth-first
// search drowns in orders.
LevelModel WeakCastle(int side) {
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool hero = x == 0 && y == side - 1;
            rows[static_cast<size_t>(y)].push_back(hero ? "|H10"
                                                        : "|E" + std::to_string(1 + (x * 7 + y * 3) % 3));
        }
    }
    return Castle(0, rows);
}

}  // namespace

TEST(LevelSolver, ProvesALargeCastleOfManyOrdersWithAnyWinningLine) {
    for (bool onScreen : {false, true}) {
        RulesOptions options = Anywhere();
        options.onScreenOnly = onScreen;
        Solved s(WeakCastle(8), options);
        ASSERT_TRUE(s.result.solvable) << "on screen only: " << onScreen;
        EXPECT_FALSE(s.result.capped);
        EXPECT_FALSE(s.result.shortest);
        ASSERT_FALSE(s.trace.empty());
        EXPECT_EQ(s.trace.back().result, StepResult::WON);
    }
}

TEST(LevelSolver, AStoppedSearchProvesNothing) {
    LevelModel model = WeakCastle(8);
    // A divider left anywhere means no gain is safe to take at once: the orders must be searched.
    model.MutableCell(7, 0)->chars.insert(model.MutableCell(7, 0)->chars.begin(), CharEntry{31, -2});
    LevelRules rules(model, DefaultCatalog(), Anywhere());
    SolveResult result = LevelSolver(rules, 100).Solve(500);
    EXPECT_TRUE(result.capped);
    EXPECT_FALSE(result.solvable);
}

// Best first must stay complete: with no breadth-first budget at all it still finds the lines that only
// one order wins, and still proves the lost castles lost.
TEST(LevelSolver, BestFirstAgreesWithBreadthFirst) {
    const std::vector<std::vector<std::vector<std::string>>> castles = {
        {{"|E14", "|H10", "|E5"}},
        {{"|H10", "|E5", "|E40"}},
        {{"|R10 E1", "|H10", "|E5"}},
        {{"|A20", "|H10", "|D2 E18"}},
        {{"|H3", "|A5 E7 E14"}},
        {{"|H10", "|E10"}},
        {{"|E9 E30", "|H10"}, {"|A12", "|M2 E1"}},
    };
    for (const auto& rows : castles) {
        Solved breadth(Castle(0, rows));
        Solved best(Castle(0, rows), Anywhere(), 1);
        EXPECT_EQ(best.result.solvable, breadth.result.solvable) << rows[0][0];
        EXPECT_TRUE(breadth.result.shortest || !breadth.result.solvable);
        if (best.result.solvable) {
            EXPECT_EQ(best.trace.back().result, StepResult::WON) << rows[0][0];
        }
    }
}

// Past the breadth-first budget the search goes on from the states it has, and the count covers both.
TEST(LevelSolver, StatesCountTheBreadthFirstPassToo) {
    const LevelModel model = WeakCastle(8);
    for (bool onScreen : {false, true}) {
        RulesOptions options = Anywhere();
        options.onScreenOnly = onScreen;
        const LevelRules rules(model, DefaultCatalog(), options);
        const SolveResult breadthOnly = LevelSolver(rules, 1000000).Solve(2000);
        ASSERT_TRUE(breadthOnly.capped);
        const SolveResult both = LevelSolver(rules, 2000).Solve();
        ASSERT_TRUE(both.solvable);
        const SolveResult bestOnly = LevelSolver(rules, 1).Solve();
        EXPECT_GT(both.statesSearched, breadthOnly.statesSearched) << "on screen only: " << onScreen;
        EXPECT_GT(both.statesSearched, bestOnly.statesSearched) << "on screen only: " << onScreen;
        EXPECT_GT(both.bytes, 0u);
    }
}

// 144 rooms is the most a state holds; one room more, or a room of 16 characters, is "too large", not lost.
TEST(LevelSolver, ACastleBeyondItsSizeIsTooLargeNotLost) {
    struct Case {
        const char* name;
        int cols, rows;
        int crowded;  // characters in the first room after the hero's
        bool tooLarge;
    };
    for (const Case& c :
         {Case{"12x12", 12, 12, 1, false}, Case{"13x12", 13, 12, 1, true}, Case{"12x13", 12, 13, 1, true},
          Case{"a room of 15", 6, 6, 15, false}, Case{"a room of 16", 6, 6, 16, true}}) {
        std::vector<std::vector<std::string>> rows(
            static_cast<size_t>(c.rows), std::vector<std::string>(static_cast<size_t>(c.cols), "|E1"));
        rows.back()[0] = "|H10";
        std::string crowded = "|";
        for (int i = 0; i < c.crowded; ++i) crowded += " C";
        rows.back()[1] = crowded + (c.crowded < 15 ? " E1" : "");
        const LevelModel model = Castle(0, rows);
        const LevelRules rules(model, DefaultCatalog(), Anywhere());
        EXPECT_EQ(rules.TooLarge(), c.tooLarge) << c.name;
        const SolveResult result = LevelSolver(rules).Solve();
        EXPECT_EQ(result.tooLarge, c.tooLarge) << c.name;
        EXPECT_EQ(result.Proven(), !c.tooLarge) << c.name;
        EXPECT_EQ(result.solvable, !c.tooLarge) << c.name;
    }
}

// The largest castles the solver holds, on screen or not: proven with a line the rules replay to a win.
TEST(LevelSolver, SolvesTwelveByTwelveCastles) {
    LevelModel weak = WeakCastle(12);
    weak.MutableCell(11, 0)->chars.insert(weak.MutableCell(11, 0)->chars.begin(), CharEntry{31, -2});
    for (bool onScreen : {false, true}) {
        RulesOptions options = Anywhere();
        options.onScreenOnly = onScreen;
        Solved s(weak, options);
        ASSERT_EQ(s.rules.Rooms().size(), 144u);
        ASSERT_TRUE(s.result.solvable) << "on screen only: " << onScreen;
        ASSERT_FALSE(s.trace.empty());
        EXPECT_EQ(s.trace.size(), s.result.line.size()) << "every move is one the hero can make";
        EXPECT_EQ(s.trace.back().result, StepResult::WON);
    }
}

// Small castles with known answers: whether the bound already rules the start out, and the verdict of the
// search. Some win only against the greedy order (the strongest gain first, the multiplier at once).
TEST(LevelSolver, VerdictTable) {
    struct Case {
        const char* name;
        int codition;
        std::vector<std::vector<std::string>> rows;
        bool hopeless;  // the bound alone refutes the start
        bool solvable;
    };
    const std::vector<Case> cases = {
        {"each enemy needs the other's power", 0, {{"|E30", "|H10", "|E30"}}, true, false},
        {"a chain of enemies opens one by one", 0, {{"|H10", "|E9", "|E18", "|E36"}}, false, true},
        {"a chain one short", 0, {{"|H10", "|E9", "|E18", "|E37"}}, true, false},
        {"a trap in front leaves too little", 0, {{"|H10", "|T-8 E5", "|A3"}}, true, false},
        {"a trap in front, the gain enough", 0, {{"|H10", "|T-8 E5", "|A4"}}, false, true},
        {"a trap that kills before the gain behind it", 0, {{"|H10", "|T-12 A30 E20"}}, true, false},
        {"a trap survived with a gain first", 0, {{"|A3", "|H10", "|T-12 A30 E20"}}, false, true},
        {"a multiplier behind an enemy", 0, {{"|H10", "|E9 M2", "|E37"}}, false, true},
        {"greedy takes the multiplier first", 0, {{"|M2", "|H5", "|A10 E29"}}, false, true},
        {"the multiplier too weak in any order", 0, {{"|M2", "|H5", "|A10 E30"}}, true, false},
        {"a multiplier in front of the gain in its room", 0, {{"|H5", "|M2 A10", "|E29"}}, true, false},
        {"a divider in front of the loss in its room", 0, {{"|H11", "|D2 T-5 E3", "|A1"}}, true, false},
        {"a divider elsewhere shrinks the loss or not the power",
         0,
         {{"|H10", "|T-8 E5", "|A1", "|D2 E0"}},
         true,
         false},
        {"the divider must come first", 0, {{"|A20", "|H10", "|D2 E18"}}, false, true},
        {"a divider in front, any order short", 0, {{"|A1", "|H10", "|D2 E6"}}, false, false},
        {"the enemy behind an advertisement", 0, {{"|H10", "|V5 E3"}}, true, false},
        {"the boss alone counts", 1, {{"|E50", "|H10", "|E6 B15"}}, false, true},
        {"the boss out of reach", 1, {{"|E9", "|H10", "|B40"}}, true, false},
    };
    for (const Case& c : cases) {
        const LevelModel model = Castle(c.codition, c.rows);
        const LevelRules rules(model, DefaultCatalog(), Anywhere());
        EXPECT_EQ(ReachBound(rules).Hopeless(rules.Start()), c.hopeless) << c.name;
        for (size_t budget : {LevelSolver::kShortestBudget, size_t{1}}) {
            const SolveResult result = LevelSolver(rules, budget).Solve();
            EXPECT_TRUE(result.Proven()) << c.name;
            EXPECT_EQ(result.solvable, c.solvable) << c.name << ", breadth-first budget " << budget;
            if (result.solvable) {
                const std::vector<TraceStep> trace = LevelSolver(rules).Trace(result.line);
                ASSERT_FALSE(trace.empty()) << c.name;
                EXPECT_EQ(trace.back().result, StepResult::WON) << c.name;
            }
        }
    }
}

// The bound never rules out a state a line still wins from: along every winning line found, each state
// passes it.
TEST(LevelSolver, TheBoundKeepsEveryStateOfAWinningLine) {
    const std::vector<std::vector<std::vector<std::string>>> castles = {
        {{"|E14", "|H10", "|E5"}},     {{"|R10 E1", "|H10", "|E5"}},
        {{"|A20", "|H10", "|D2 E18"}}, {{"|E9 E30", "|H10"}, {"|A12", "|M2 E1"}},
        {{"|H10", "|T-8 E5", "|A4"}},  {{"|M2", "|H5", "|A10 E29"}},
    };
    for (const auto& rows : castles) {
        const LevelModel model = Castle(0, rows);
        const LevelRules rules(model, DefaultCatalog(), Anywhere());
        const ReachBound bound(rules);
        const SolveResult result = LevelSolver(rules).Solve();
        ASSERT_TRUE(result.solvable) << rows[0][0];
        HeroState state = rules.Start();
        bool overflow = false;
        for (int r : result.line) {
            EXPECT_FALSE(bound.Hopeless(state)) << rows[0][0] << " before room " << r;
            rules.Enter(state, r, overflow);
        }
    }
}
