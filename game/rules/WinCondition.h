#pragma once
#include "game/rules/CharCatalog.h"

namespace levels {

// Whether the level's win condition ("codition": 0 every enemy, 1 the boss, 2 the princess) needs a
// character of this kind dealt with (beaten, or freed).
constexpr bool WinNeeds(CharKind kind, int codition) {
    switch (codition) {
        case 0:
            return kind == CharKind::ENEMY || kind == CharKind::BOSS;
        case 1:
            return kind == CharKind::BOSS;
        case 2:
            return kind == CharKind::PRINCESS;
        default:
            return false;
    }
}

}  // namespace levels
