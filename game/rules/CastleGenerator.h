#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/CastleCharacters.h"
#include "game/rules/LevelModel.h"

namespace levels {

// Tight castles for measuring the solver, the same for the same seed on every machine. A castle grows
// room by room inside its grid, then is filled along an intended line: each step puts one character in
// an unlocked room with a power fitted to the hero's power at that moment (enemies at 85-99% of it,
// traps just survivable), mixing the campaign's kinds. A spoiled castle then gets one enemy of that
// line raised past the hero's power there, so the intended line loses and only the solver can tell
// whether another order still wins.
class CastleGenerator {
  public:
    struct Castle {
        LevelModel model;
        bool spoiled = false;
        int intendedMoves = 0;  // characters placed along the intended line
    };

    CastleGenerator(uint64_t seed, const CastleCharacters& characters)
        : ids(characters), state(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}

    // A castle on a cols x rows grid (6 to 12 each); codition 0, 1 or 2 picks the win condition.
    Castle Make(int cols, int rows, int codition, bool spoil);

  private:
    struct Room {
        int x = 0;  // the bottom-right cell for a big room, as the level files index it
        int y = 0;
        bool big = false;
    };

    uint64_t Next();
    int Below(int n);             // uniform in [0, n)
    int Between(int lo, int hi);  // uniform in [lo, hi]
    int64_t Fraction(int64_t p, int loPercent, int hiPercent);

    std::vector<Room> Grow(int cols, int rows, std::vector<int>& cellRoom);
    static std::vector<int> Neighbours(const std::vector<Room>& rooms, const std::vector<int>& cellRoom,
                                       int cols, int rows, int r);

    CastleCharacters ids;
    uint64_t state;
};

}  // namespace levels
