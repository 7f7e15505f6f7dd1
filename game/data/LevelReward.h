#pragma once
#include <vector>

#include "game/data/ItemStack.h"

// The reward of a won level, written once: the victory screen shows it and the wallet pays it.
class LevelReward {
  public:
    // The record's name for a won level's reward while it is on offer (Wallet).
    static constexpr const char* OFFER = "Victory";

    // 25 for each level before this one, 25 for this one, and the coins picked up on the way; it stops at
    // the largest amount a stack holds instead of wrapping round.
    static int Coins(int level, int bagCoins);
    // The coin stack and the gem stack (gems may be 0) of a level won with this bag.
    static std::vector<ItemStack> Of(int level, int bagCoins, int bagGems);
};
