#pragma once
#include <string>
#include <vector>

#include "game/data/ItemStack.h"

template <class T>
class RecordFields;

// A reward on offer that the player has neither claimed nor turned down yet. It lives in the player record
// so that a quit or a kill before the player chose loses nothing: the next start pays it.
class PendingReward {
  public:
    // Who offered it ("Victory", "Defeat", "Popup"); one offer per source.
    std::string source;
    std::vector<ItemStack> reward;

    static const RecordFields<PendingReward>& Fields();
};
