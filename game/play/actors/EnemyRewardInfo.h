#pragma once
#include "game/data/CharID.h"

// One entry of an enemy's reward table: weight, character and amount range [min, max).
struct EnemyRewardInfo {
    int percent = 0;
    CharID charID = CharID::NONE;
    int min = 1;
    int max = 2;
};
