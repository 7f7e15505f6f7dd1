// The level tools: proving the whole campaign, and proving or refuting generated tight castles of 6x6 to
// 12x12 (one row each: verdict, time, states, memory), then the figures the bench table reads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/CastleGenerator.h"
#include "game/rules/LevelSolver.h"
#include "tools/levels/LevelChecker.h"

namespace {

// This thread's CPU time: on a shared machine the wall clock also counts the other processes.
double CpuMs() {
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000,000 ns give 2500. Only
    // the difference of two calls on the same thread means anything, and work done on other
    // threads is not in it.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct BenchCastle {
    int side;
    int codition;
    // What is asked of the generator; the table prints castle.spoiled, the generator's own answer,
    // instead.
    bool spoil;
    uint64_t seed;
};

// Every side from 6 to 12, each win condition, each once as built and once spoiled.
std::vector<BenchCastle> Castles() {
    std::vector<BenchCastle> out;
    for (int side = 6; side <= 12; ++side) {
        for (int i = 0; i < 6; ++i) {
            // Six castles per side, 42 in all: i = 4 gives condition 1, spoiled. Seeds cannot
            // collide, as side 6 uses 600 to 605 and side 7 starts at 700.
            out.push_back({side, i % 3, i >= 3, static_cast<uint64_t>(side * 100 + i)});
        }
    }
    return out;
}

// Builds a new generator from the castle's own seed on every call, so a castle does not depend on
// which ones were made before it.
levels::CastleGenerator::Castle Make(const BenchCastle& c) {
    return levels::CastleGenerator(c.seed, levels::GameCastleCharacters())
        .Make(c.side, c.side, c.codition, c.spoil);
}

void PrintCastleTable() {
    std::printf("%-6s %5s %5s %5s %-9s %-8s %10s %10s %10s %9s %9s %8s\n", "castle", "rooms", "chars", "cond",
                "spoiled", "verdict", "ms", "cpu ms", "states", "MB", "B/state", "packed");
    double worstMs = 0, worstCpuMs = 0, totalMs = 0, bytesPerState = 0;
    size_t unproven = 0, proven = 0, refuted = 0, worstStates = 0, packedBytes = 0;
    for (const BenchCastle& c : Castles()) {
        const levels::CastleGenerator::Castle castle = Make(c);
        const levels::LevelRules rules(castle.model, levels::DefaultCatalog());
        int chars = 0;
        for (const levels::RoomInfo& room : rules.Rooms()) chars += static_cast<int>(room.chars.size());
        // Both clocks start after the castle and its rules are built, so the row times the solver
        // alone.
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = CpuMs();
        const levels::SolveResult result = levels::LevelSolver(rules).Solve();
        const double cpuMs = CpuMs() - cpuBegin;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        // Proven() is asked first: solvable is read as a verdict only when the search reached one.
        // The counts below follow the same order.
        const char* verdict = !result.Proven() ? "GAVE UP" : result.solvable ? "won" : "lost";
        const double perState = result.bytesPerState;
        std::printf("%2dx%-3d %5zu %5d %5d %-9s %-8s %10.1f %10.1f %10zu %9.1f %9.0f %8zu\n", c.side, c.side,
                    rules.Rooms().size(), chars, c.codition, castle.spoiled ? "yes" : "no", verdict, ms,
                    cpuMs, result.statesSearched, static_cast<double>(result.bytes) / 1048576.0, perState,
                    result.packedBytes);
        // The wall and CPU maxima are kept separately and may come from different castles.
        worstMs = std::max(worstMs, ms);
        worstCpuMs = std::max(worstCpuMs, cpuMs);
        totalMs += ms;
        // With >= a tie goes to the later castle, and the first castle is taken even at zero
        // states. The three values set here therefore always describe one and the same castle.
        if (result.statesSearched >= worstStates) {
            // Memory per state as the largest search has it: the small ones are mostly fixed costs.
            worstStates = result.statesSearched;
            bytesPerState = perState;
            packedBytes = result.packedBytes;
        }
        if (!result.Proven())
            ++unproven;
        else if (result.solvable)
            ++proven;
        else
            ++refuted;
    }
    std::printf("castles: %zu won, %zu lost, %zu gave up; slowest %.1f ms, all %.1f ms\n", proven, refuted,
                unproven, worstMs, totalMs);
    std::printf(
        "FIGURES castle_max_ms=%.3f castle_max_cpu_ms=%.3f castle_unproven=%zu castle_won=%zu "
        "castle_lost=%zu "
        "castle_states_max=%zu castle_bytes_per_state=%.1f castle_packed_bytes=%zu\n",
        worstMs, worstCpuMs, unproven, proven, refuted, worstStates, bytesPerState, packedBytes);
    // Pushes the table out before the benchmark library writes, so the order holds even when
    // stdout is buffered into a file.
    std::fflush(stdout);
}

void BM_CheckCampaign(benchmark::State& state) {
    const levels::CharCatalog catalog = levels::GameCatalog("assets/Chars");
    levels::LevelChecker checker(catalog);
    bool passed = true;
    for (auto _ : state) {
        std::ostringstream out;
        // The check stands left of &&, so the folder is still checked in full after an earlier
        // failure; the other way round, later iterations would do no work and distort the time.
        // One failure keeps passed false.
        passed = checker.CheckFolder("assets/LevelGames", out, false) && passed;
    }
    state.counters["passed"] = passed ? 1 : 0;
}
// Fixed at three passes over the campaign instead of letting the library choose the count.
BENCHMARK(BM_CheckCampaign)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first castle of each side, as built (a winning line exists).
void BM_ProveGeneratedCastle(benchmark::State& state) {
    // Matches the first entry Castles() makes for the side: 8 gives seed 800, condition 0, not
    // spoiled. The timing can thus be set beside that row of the table.
    const BenchCastle c{static_cast<int>(state.range(0)), 0, false,
                        static_cast<uint64_t>(state.range(0) * 100)};
    const levels::CastleGenerator::Castle castle = Make(c);
    const levels::LevelRules rules(castle.model, levels::DefaultCatalog());
    levels::SolveResult result;
    // A new solver for each iteration, so every one pays for a complete search; the counters below
    // describe the last.
    for (auto _ : state) result = levels::LevelSolver(rules).Solve();
    state.counters["states"] = static_cast<double>(result.statesSearched);
    state.counters["solved"] = result.solvable ? 1 : 0;
}
BENCHMARK(BM_ProveGeneratedCastle)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The table comes before the arguments are read, so it is printed whatever filter is given,
    // and even when an unknown argument ends the run with 1.
    PrintCastleTable();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
