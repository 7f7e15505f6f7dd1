#include "game/rules/DailyCastle.h"

#include <array>

#include "game/rules/CastleGenerator.h"
#include "game/rules/LevelRules.h"
#include "game/rules/LevelSolver.h"

namespace levels {
namespace {

// Monday to Sunday: the grid, and the win condition (every enemy early in the week, then the boss and
// the princess, whose castles stay quick to prove on the larger grids). A spoiled line is left out: most
// spoiled castles are lost, and each one costs a full search to refute.
constexpr std::array<int, 7> kCols{4, 4, 5, 5, 5, 6, 6};
constexpr std::array<int, 7> kRows{5, 6, 6, 6, 7, 7, 8};
constexpr std::array<int, 7> kCodition{0, 0, 1, 2, 2, 1, 2};
constexpr std::array<bool, 7> kSpoil{false, false, false, false, false, false, false};

// The daily search stops well before the solver's own limit: a castle it cannot settle quickly is
// replaced by the next sub-seed instead of stalling the card.
constexpr size_t kMaxStates = 60000;

// The generator's stream for seed s + 1 is its stream for s one draw later: sub-seeds are scattered
// first (a splitmix64 finaliser) so that each attempt is a castle of its own.
uint64_t Scatter(uint64_t seed, int attempt) {
    uint64_t z = seed * 1000 + static_cast<uint64_t>(attempt);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

int DailyCastle::Weekday(long long day) {
    // 1970-01-01 was a Thursday.
    const long long w = (day + 3) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int DailyCastle::Cols(int weekday) { return kCols[static_cast<size_t>(weekday % 7)]; }
int DailyCastle::Rows(int weekday) { return kRows[static_cast<size_t>(weekday % 7)]; }

int DailyCastle::Rate(size_t lineLength, int losing, int firstMoves, size_t states) {
    // A point each: a long shortest line, at least half the first moves losing, a large search.
    const int points = (lineLength >= 12) + (firstMoves > 0 && losing * 2 >= firstMoves) + (states >= 5000);
    return points < 1 ? 1 : points;
}

std::optional<DailyCastle> DailyCastle::ForDay(long long day, const CastleCharacters& characters,
                                               const CharCatalog& catalog) {
    DailyCastle out;
    out.day = day;
    out.weekday = Weekday(day);
    out.seed = static_cast<uint64_t>(day < 0 ? 0 : day);
    const size_t w = static_cast<size_t>(out.weekday);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        CastleGenerator::Castle castle = CastleGenerator(Scatter(out.seed, attempt), characters)
                                             .Make(kCols[w], kRows[w], kCodition[w], kSpoil[w]);
        const LevelRules rules(castle.model, catalog);
        if (!rules.Playable() || rules.TooLarge()) continue;
        const LevelSolver solver(rules);
        const SolveResult result = solver.Solve(kMaxStates);
        if (!result.Proven() || !result.solvable || result.overflow) continue;
        out.attempt = attempt;
        out.line = result.line;
        out.states = result.statesSearched;
        out.losingFirstMoves = solver.CountLosingFirstMoves(out.firstMoves, kMaxStates);
        out.stars = Rate(out.line.size(), out.losingFirstMoves, out.firstMoves, out.states);
        out.model = std::move(castle.model);
        return out;
    }
    return std::nullopt;
}

}  // namespace levels
