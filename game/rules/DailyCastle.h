#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/CastleCharacters.h"
#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"

namespace levels {

// The castle of one calendar day: the same for every player and platform, as it is made from the date
// alone with the generator's own portable numbers. Its size and mix grow from Monday to Sunday; it is
// kept only once the solver proves it winnable (the next sub-seed is tried otherwise, a bounded number
// of times) and rated from the solver's figures.
class DailyCastle {
  public:
    static constexpr int kAttempts = 24;

    long long day = 0;  // days since 1970-01-01
    int weekday = 0;    // 0 Monday .. 6 Sunday
    uint64_t seed = 0;  // the date: its day number
    int attempt = 0;    // the sub-seed that was kept
    LevelModel model;
    int stars = 1;             // 1 to 3
    std::vector<int> line;     // a shortest winning line, rooms entered in order
    int firstMoves = 0;        // first moves that change something
    int losingFirstMoves = 0;  // of them, those after which no line wins
    size_t states = 0;         // states the proof searched

    // Nothing when no sub-seed gave a castle proven winnable.
    static std::optional<DailyCastle> ForDay(long long day, const CastleCharacters& characters,
                                             const CharCatalog& catalog);

    static int Weekday(long long day);
    // 1 to 3 stars from the proof's figures: the shortest line's length, the share of first moves that
    // lose, the states searched.
    static int Rate(size_t lineLength, int losing, int firstMoves, size_t states);
    // The grid of a weekday: Monday's is the smallest, Sunday's the largest.
    static int Cols(int weekday);
    static int Rows(int weekday);
};

}  // namespace levels
