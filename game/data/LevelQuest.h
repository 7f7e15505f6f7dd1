#pragma once
#include "game/data/ItemStack.h"

// One tier of a quest kind: the target and what a claim pays.
class LevelQuest {
  public:
    int amount = 1;
    ItemStack reward = ItemStack(ItemID::COIN, 10);
};
