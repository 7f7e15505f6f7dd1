// The level tools: proving the whole campaign, and proving a large castle that has many winning orders.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelSolver.h"

namespace {

// Builds a square level with one character per cell, stored row by row. The hero stands in the
// first column of the last row with 10, the others have 1 to 3: cell x 2, y 1 gets 1 + 17 % 3 = 3.
// As none comes near the hero's number, the search has many orders to try.
levels::LevelModel WeakCastle(int side) {
    levels::LevelModel m;
    m.level = 1;
    m.rows = side;
    m.cols = side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            levels::CellEntry cell;
            cell.type = 1;
            const bool hero = x == 0 && y == side - 1;
            cell.chars.push_back(hero ? levels::CharEntry{1, 10}
                                      : levels::CharEntry{100, 1 + (x * 7 + y * 3) % 3});
            m.cells.push_back(cell);
        }
    }
    return m;
}

void BM_CheckCampaign(benchmark::State& state) {
    levels::CharCatalog catalog = levels::CharCatalog::Default();
    catalog.LoadFrom("assets/Chars");
    levels::LevelChecker checker(catalog);
    bool passed = true;
    for (auto _ : state) {
        // A fresh stream each time keeps the report from growing across iterations.
        std::ostringstream out;
        // CheckFolder stands left of the && on purpose: the other way round, one failure would
        // skip the work in later iterations.
        passed = checker.CheckFolder("assets/LevelGames", out, false) && passed;
    }
    state.counters["passed"] = passed ? 1 : 0;
}
BENCHMARK(BM_CheckCampaign)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProveWeakCastle(benchmark::State& state) {
    const levels::LevelModel model = WeakCastle(static_cast<int>(state.range(0)));
    // Built once outside the loop, so only the solver is timed.
    const levels::LevelRules rules(model, levels::CharCatalog::Default());
    size_t states = 0;
    bool solved = true;
    for (auto _ : state) {
        levels::SolveResult result = levels::LevelSolver(rules).Solve();
        states = result.statesSearched;
        solved = solved && result.solvable;
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["solved"] = solved ? 1 : 0;
}
// Castles of 36 and 64 cells.
BENCHMARK(BM_ProveWeakCastle)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
