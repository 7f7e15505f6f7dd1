/*
 * Checks that a level-in-progress record is turned back into the solver's state, or refused with a
 * reason. Records are assembled as JSON text and parsed against the rules of a small castle.
 * Readable ones must give the expected room, power, progress and keys, and the solver must then
 * find the expected line from that state and win when the line is replayed. Refused ones each
 * carry a fault that must be named in the error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelSolver.h"
#include "tests/game/rules/LevelNotation.h"
#include "tools/levels/SavedAttempt.h"

using namespace levels;

namespace {

// A hero, a key, then a room with an enemy of 5 before a princess: won once she is freed.
LevelModel Tower() { return Castle(2, {{"|H10", "|K", "|E5 P"}}); }

// A level-in-progress record as the game writes it: cell i is room i, the hero first in its cell.
std::string Record(const std::string& cells, const std::string& bag = "[]",
                   const std::string& unlocked = R"([{"x":0,"y":0},{"x":1,"y":0}])") {
    // The parts are pasted in unchecked, so a case can pass wrong values on purpose. By default
    // only rooms 0 and 1 are unlocked, so a hero standing in room 2 needs the wider list.
    return R"({"Level":0,"LstCellData":)" + cells + R"(,"SkinID":10,"WeaponID":0,"lstItemBag":)" + bag +
           R"(,"lstRoomUnLock":)" + unlocked + "}";
}

const std::string kAll = R"([{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}])";
// A bag with one key: 55 is the id the records use for the K of the layout.
const std::string kKey = R"([{"charID":55,"amount":1}])";

// A record and the state it must give. Progress counts, for each room, how many of the layout's
// characters are already dealt with, from the front: an empty room 1 gives 1, as its key is gone.
struct Readable {
    const char* name;
    std::string record;
    int room;
    int power;
    std::vector<int> progress;
    int keys;
    std::vector<std::string> line;  // the solver's line from there
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside it.
// Failures then show the case's name and not its raw bytes.
void PrintTo(const Readable& c, std::ostream* os) { *os << c.name; }

class SavedAttemptReads : public testing::TestWithParam<Readable> {};

// A record that must not be accepted, with a piece of the reason it must be given.
struct Refused {
    const char* name;
    std::string record;
    const char* reason;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// A suite of its own, because a parameterised fixture takes a single parameter type.
class SavedAttemptRefuses : public testing::TestWithParam<Refused> {};

}  // namespace

TEST_P(SavedAttemptReads, TheRecordIsTheStateItWasLeftIn) {
    const Readable& c = GetParam();
    const LevelModel model = Tower();
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    std::string error;
    // The record is read against the rules, since what is gone from a room can be told only by
    // comparing it with the layout.
    const std::optional<HeroState> state = SavedAttempt::Parse(rules, c.record, error);
    ASSERT_TRUE(state) << error;
    EXPECT_EQ(state->room, c.room);
    EXPECT_EQ(state->power, c.power);
    EXPECT_EQ(state->keys, c.keys);
    // Runs over the expected rooms, so each case lists all three.
    for (size_t r = 0; r < c.progress.size(); ++r)
        EXPECT_EQ(state->progress[r], c.progress[r]) << "room " << r;
    LevelSolver solver(rules);
    // The search starts from the restored state and not from the level's opening, so a wrong room,
    // power or key count would change the line.
    const SolveResult result = solver.SolveFrom(*state);
    ASSERT_TRUE(result.solvable);
    // The starting room is passed in because a move within the hero's own room is written "next",
    // and one elsewhere names the room.
    EXPECT_EQ(solver.FormatLine(result.line, state->room), c.line);
    // The line is replayed from the same state as a second check on the solver. The trace must
    // hold a step before its last one can be read.
    ASSERT_FALSE(solver.Trace(result.line, *state).empty());
    EXPECT_EQ(solver.Trace(result.line, *state).back().result, StepResult::WON);
}

// Three moments of one game. Fresh has the whole line ahead. In the other two the enemy of 5 is
// beaten, so 10 has become 15. With the key in the bag only the princess is left, while in the
// last case the hero must go back for the key first.
INSTANTIATE_TEST_SUITE_P(
    Records, SavedAttemptReads,
    testing::Values(
        Readable{
            "Fresh",
            Record(R"([{"lstCharData":[{"charID":1,"power":10}]},{"lstCharData":[{"charID":55,"power":1}]},)"
                   R"({"lstCharData":[{"charID":100,"power":5},{"charID":200,"power":0}]}])"),
            0,
            10,
            {0, 0, 0},
            0,
            {"room 1 0", "room 2 0", "next"}},
        Readable{"KeyInTheBagEnemyBeaten",
                 Record(R"([{"lstCharData":[]},{"lstCharData":[]},)"
                        R"({"lstCharData":[{"charID":1,"power":15},{"charID":200,"power":0}]}])",
                        kKey, kAll),
                 2,
                 15,
                 {0, 1, 1},
                 1,
                 {"next"}},
        Readable{"TheKeyFetchedLast",
                 Record(R"([{"lstCharData":[]},{"lstCharData":[{"charID":55,"power":1}]},)"
                        R"({"lstCharData":[{"charID":1,"power":15},{"charID":200,"power":0}]}])",
                        "[]", kAll),
                 2,
                 15,
                 {0, 0, 1},
                 0,
                 {"room 1 0", "room 2 0"}}),
    [](const testing::TestParamInfo<Readable>& param) { return std::string(param.param.name); });

// A freed princess stays in her room and counts as dealt with; the enemy behind her is still to beat.
TEST(SavedAttempt, AFreedPrincessCountsAsDealtWith) {
    // Under condition 0 freeing the princess does not end the level, so a record can show her
    // freed with the enemy of 3 still standing.
    const LevelModel model = Castle(0, {{"|H10", "|K", "|P E3"}});
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    std::string error;
    const auto state = SavedAttempt::Parse(
        rules,
        Record(R"([{"lstCharData":[]},{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":10},)"
               R"({"charID":200,"power":0,"complete":true},{"charID":100,"power":3}]}])",
               "[]", kAll),
        error);
    ASSERT_TRUE(state) << error;
    // Two characters of the layout are still listed in the room, but the princess is marked
    // complete, so one counts as done.
    EXPECT_EQ(state->progress[2], 1);
    // The key's room and the bag are both empty: the key went on freeing her.
    EXPECT_EQ(state->keys, 0);
    LevelSolver solver(rules);
    const SolveResult result = solver.SolveFrom(*state);
    ASSERT_TRUE(result.solvable);
    // One move is left, in the hero's own room: his 10 against the 3.
    EXPECT_EQ(solver.FormatLine(result.line, state->room), std::vector<std::string>{"next"});
}

TEST_P(SavedAttemptRefuses, ARecordNoLineCanReachIsRefusedWithItsReason) {
    const Refused& c = GetParam();
    const LevelModel model = Tower();
    const LevelRules rules(model, DefaultCatalog(), Anywhere());
    std::string error;
    // Parsing must give no state at all, and the reason is looked for as a part of the message.
    EXPECT_FALSE(SavedAttempt::Parse(rules, c.record, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

// The first two cases are raw text, stopped before there are rooms to compare. The others are
// whole records with a fault in the room list, the hero, the characters or the unlocked rooms.
// TheHeroInALockedRoom depends on the default unlock list, which leaves out room 2. The names
// serve unchanged as test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, SavedAttemptRefuses,
    testing::Values(
        Refused{"Malformed", "{", "not valid JSON"},
        Refused{"NotAnObject", "[]", "the record is not an object"},
        Refused{"TooFewRooms", Record(R"([{"lstCharData":[{"charID":1,"power":10}]}])"),
                "it lists 1 rooms, the level has 3"},
        Refused{"NoHero", Record(R"([{"lstCharData":[]},{"lstCharData":[]},{"lstCharData":[]}])"), "no hero"},
        Refused{
            "TwoHeroes",
            Record(R"([{"lstCharData":[{"charID":1,"power":10}]},{"lstCharData":[{"charID":1,"power":4}]},)"
                   R"({"lstCharData":[]}])"),
            "two heroes"},
        Refused{"APowerlessHero",
                Record(R"([{"lstCharData":[{"charID":1,"power":0}]},{"lstCharData":[]},{"lstCharData":[]}])"),
                "no power left"},
        // The enemy's power changed: not what the layout left there.
        Refused{"AnotherEnemy",
                Record(R"([{"lstCharData":[{"charID":1,"power":10}]},{"lstCharData":[]},)"
                       R"({"lstCharData":[{"charID":100,"power":0},{"charID":200,"power":0}]}])"),
                "not the end of the layout's line"},
        Refused{
            "MoreThanTheLayout",
            Record(
                R"([{"lstCharData":[{"charID":1,"power":10}]},)"
                R"({"lstCharData":[{"charID":55,"power":1},{"charID":55,"power":1}]},{"lstCharData":[]}])"),
            "more characters than the layout"},
        Refused{"AFreedKey",
                Record(R"([{"lstCharData":[{"charID":1,"power":10}]},)"
                       R"({"lstCharData":[{"charID":55,"power":1,"complete":true}]},{"lstCharData":[]}])"),
                "marked freed is not a princess"},
        Refused{"TheHeroInALockedRoom",
                Record(R"([{"lstCharData":[]},{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":15},)"
                       R"({"charID":200,"power":0}]}])"),
                "locked room"},
        Refused{"AnUnlockedRoomOutsideTheLayout",
                Record(R"([{"lstCharData":[{"charID":1,"power":10}]},{"lstCharData":[]},{"lstCharData":[]}])",
                       "[]", R"([{"x":7,"y":7}])"),
                "not in the layout"},
        Refused{
            "ABadPower",
            Record(R"([{"lstCharData":[{"charID":1,"power":"ten"}]},{"lstCharData":[]},{"lstCharData":[]}])"),
            "\"power\" is not an integer"}),
    [](const testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });
