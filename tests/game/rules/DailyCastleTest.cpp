#include <gtest/gtest.h>

#include <thread>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/DailyCastle.h"
#include "game/rules/LevelSolver.h"

using namespace levels;

namespace {

constexpr long long kJan1st2027 = 20819;

uint64_t Fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// What a day's castle must be: a grid of its weekday, read back from its file form as the same level,
// playable, and won by the line the proof found, played step by step through the rules.
std::string Fault(long long day, const CastleCharacters& ids, const CharCatalog& catalog) {
    const std::optional<DailyCastle> castle = DailyCastle::ForDay(day, ids, catalog);
    const std::string name = "day " + std::to_string(day);
    if (!castle) return name + ": no castle";
    if (castle->model.cols != DailyCastle::Cols(castle->weekday) ||
        castle->model.rows != DailyCastle::Rows(castle->weekday))
        return name + ": not its weekday's grid";
    if (castle->stars < 1 || castle->stars > 3) return name + ": stars " + std::to_string(castle->stars);
    std::string error;
    const std::optional<LevelModel> loaded = LevelModel::Parse(castle->model.ToJson(), error);
    if (!loaded) return name + ": " + error;
    if (loaded->ToJson() != castle->model.ToJson()) return name + ": reads back as another castle";
    const LevelRules rules(*loaded, catalog);
    if (!rules.Playable()) return name + ": not playable";
    const std::vector<TraceStep> trace = LevelSolver(rules).Trace(castle->line);
    if (trace.empty() || trace.back().result != StepResult::WON) return name + ": its line does not win";
    return {};
}

}  // namespace

TEST(DailyCastle, Weekdays) {
    struct Case {
        long long day;
        int weekday;
    };
    // 1970-01-01 a Thursday, 2000-02-29 and 2024-12-31 Tuesdays, 2027-01-01 a Friday, 1969-12-31 a Wednesday.
    for (const Case& c : {Case{0, 3}, Case{11016, 1}, Case{20088, 1}, Case{kJan1st2027, 4},
                          Case{kJan1st2027 + 3, 0}, Case{-1, 2}}) {
        EXPECT_EQ(DailyCastle::Weekday(c.day), c.weekday) << c.day;
    }
}

// Monday's castle is the smallest and the grid only grows to Sunday's.
TEST(DailyCastle, GridsGrowThroughTheWeek) {
    for (int w = 1; w < 7; ++w) {
        EXPECT_GE(DailyCastle::Cols(w) * DailyCastle::Rows(w),
                  DailyCastle::Cols(w - 1) * DailyCastle::Rows(w - 1))
            << w;
    }
    EXPECT_LT(DailyCastle::Cols(0) * DailyCastle::Rows(0), DailyCastle::Cols(6) * DailyCastle::Rows(6));
}

TEST(DailyCastle, StarsFromTheProofsFigures) {
    struct Case {
        size_t line;
        int losing, firstMoves;
        size_t states;
        int stars;
    };
    for (const Case& c : {Case{5, 0, 4, 100, 1}, Case{12, 0, 4, 100, 1}, Case{12, 2, 4, 100, 2},
                          Case{5, 2, 4, 5000, 2}, Case{30, 3, 4, 90000, 3}, Case{30, 0, 0, 90000, 2}}) {
        EXPECT_EQ(DailyCastle::Rate(c.line, c.losing, c.firstMoves, c.states), c.stars)
            << c.line << " " << c.losing << "/" << c.firstMoves << " " << c.states;
    }
}

// The same day gives every player the same castle: pinned so that a change of the numbers it is made
// from (which would give players on one day different castles across versions) shows here.
TEST(DailyCastle, ADayIsTheSameCastleEverywhere) {
    const CastleCharacters ids = GameCastleCharacters();
    const CharCatalog catalog = DefaultCatalog();
    const std::optional<DailyCastle> a = DailyCastle::ForDay(kJan1st2027 + 3, ids, catalog);
    const std::optional<DailyCastle> b = DailyCastle::ForDay(kJan1st2027 + 3, ids, catalog);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->model.ToJson(), b->model.ToJson());
    EXPECT_EQ(Fnv(a->model.ToJson()), 8302093991833599922ull) << "pinned digest";
    const std::optional<DailyCastle> next = DailyCastle::ForDay(kJan1st2027 + 4, ids, catalog);
    ASSERT_TRUE(next);
    EXPECT_NE(next->model.ToJson(), a->model.ToJson());
}

// Every day of a year, shared out over the cores.
TEST(DailyCastle, EveryDayOfAYearGeneratesProvesAndLoads) {
    const CastleCharacters ids = GameCastleCharacters();
    const CharCatalog catalog = DefaultCatalog();
    const unsigned lanes = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::vector<std::string>> faults(lanes);
    std::vector<std::thread> threads;
    for (unsigned lane = 0; lane < lanes; ++lane) {
        threads.emplace_back([&, lane] {
            for (long long day = kJan1st2027 + lane; day < kJan1st2027 + 365; day += lanes) {
                std::string fault = Fault(day, ids, catalog);
                if (!fault.empty()) faults[lane].push_back(std::move(fault));
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (const auto& lane : faults) {
        for (const std::string& f : lane) ADD_FAILURE() << f;
    }
}
