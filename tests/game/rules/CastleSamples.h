#pragma once
#include "game/rules/CastleDraft.h"
#include "game/rules/LevelModel.h"

// An 8x8 castle of enemies of 1 with a princess and no key anywhere: a search of some 400 thousand states
// to prove there is no winning line, long enough to be caught running.
inline levels::LevelModel LongProofCastle() {
    levels::LevelModel m = levels::CastleDraft::Blank(8, 8);
    m.codition = 2;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (!(x == 0 && y == 7)) m.MutableCell(x, y)->chars = {{100, 1}};
    m.MutableCell(7, 0)->chars = {{200, 0}};
    return m;
}
