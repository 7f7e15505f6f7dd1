#include <gtest/gtest.h>

#include "game/play/level/AttemptState.h"
#include "game/play/level/HintSearch.h"
#include "game/play/level/LevelCatalog.h"
#include "tests/game/rules/LevelNotation.h"

namespace {

using levels::HeroState;
using levels::LevelRules;
using Outcome = HintPrice::Outcome;

levels::RulesOptions Anywhere() {
    levels::RulesOptions options;
    options.onScreenOnly = false;
    return options;
}

struct Fixture {
    levels::LevelModel model;
    LevelRules rules;
    explicit Fixture(levels::LevelModel m)
        : model(std::move(m)), rules(model, levels::DefaultCatalog(), Anywhere()) {}
    HeroState After(std::initializer_list<int> rooms) const {
        HeroState s = rules.Start();
        for (int r : rooms) rules.Resolve(s, r);
        return s;
    }
};

// The adder first wins (15, 30, then the 25); the multiplier first leaves 25 against 25: lost from there.
TEST(HintSearch, AnswersFromTheStateGivenNotTheLayout) {
    const Fixture f(Castle(0, {{"|A5", "|H10", "|M2", "|E25"}}));
    struct Case {
        const char* name;
        HeroState from;
        size_t maxStates;
        Outcome outcome;
        int x;
    };
    const Case cases[] = {
        {"start", f.After({}), HintSearch::kMaxStates, Outcome::MOVE, 0},
        {"adder taken", f.After({0}), HintSearch::kMaxStates, Outcome::MOVE, 2},
        {"multiplier first", f.After({2}), HintSearch::kMaxStates, Outcome::LOST, -1},
        {"search cut short", f.After({}), 1, Outcome::NONE, -1},
    };
    for (const Case& c : cases) {
        const HintResult r = HintSearch::Solve(f.rules, c.from, c.maxStates);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        if (c.outcome == Outcome::MOVE) {
            EXPECT_EQ(r.x, c.x) << c.name;
            EXPECT_FALSE(r.stay) << c.name;
        }
        EXPECT_EQ(r.fingerprint, AttemptState::Fingerprint(c.from)) << c.name;
    }
}

// An enemy behind the hero in its own room: the move is a tap on that room.
TEST(HintSearch, AMoveInTheHerosOwnRoomIsATap) {
    const Fixture f(Castle(0, {{"|H10 E5"}}));
    const HintResult r = HintSearch::Solve(f.rules, f.rules.Start());
    ASSERT_EQ(r.outcome, Outcome::MOVE);
    EXPECT_TRUE(r.stay);
    EXPECT_EQ(r.x, 0);
}

TEST(HintSearch, FingerprintNamesTheStateOnly) {
    const Fixture f(Castle(0, {{"|A5", "|H10", "|M2", "|E25"}}));
    EXPECT_EQ(AttemptState::Fingerprint(f.After({0})), AttemptState::Fingerprint(f.After({0})));
    EXPECT_NE(AttemptState::Fingerprint(f.After({0})), AttemptState::Fingerprint(f.After({2})));
    EXPECT_NE(AttemptState::Fingerprint(f.After({})), AttemptState::Fingerprint(f.After({0})));
}

// The worker's answer comes back on the caller's thread; a second start waits for the first to be taken.
// A search cut short is no hint.
TEST(HintSearch, OneSearchAtATimeAndACutShortSearchIsNoHint) {
    const Fixture f(Castle(0, {{"|A5", "|H10", "|M2", "|E25"}}));
    HintSearch search;
    ASSERT_TRUE(search.Start(f.rules, f.rules.Start(), 1));
    EXPECT_FALSE(search.Start(f.rules, f.rules.Start()));
    std::optional<HintResult> r;
    while (!(r = search.Take())) std::this_thread::yield();
    EXPECT_EQ(r->outcome, Outcome::NONE);
    EXPECT_FALSE(search.Running());
}

}  // namespace
