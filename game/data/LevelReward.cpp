/*
 * Works out what a won level pays, as a coin stack and a gem stack.
 */
#include "game/data/LevelReward.h"

#include <algorithm>
#include <climits>

int LevelReward::Coins(int level, int bagCoins) {
    // Summed as long long so that the cap sees the true total: level 3 with 12 bag coins gives 75
    // + 25 + 12 = 112.
    const long long coins = 25LL * std::max(level, 0) + 25 + std::max(bagCoins, 0);
    return static_cast<int>(std::min<long long>(coins, INT_MAX));
}

std::vector<ItemStack> LevelReward::Of(int level, int bagCoins, int bagGems) {
    return {ItemStack(ItemID::COIN, Coins(level, bagCoins)), ItemStack(ItemID::GEM, std::max(bagGems, 0))};
}
