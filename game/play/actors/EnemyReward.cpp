/*
 * Draws one reward by weight, then its amount.
 */
#include "game/play/actors/EnemyReward.h"

#include "engine/core/Random.h"
#include "game/data/DataManager.h"
#include "game/play/actors/CharBase.h"

std::optional<CharStack> EnemyReward::GetReward() const {
    if (lstEnemyRewardsInfo.empty()) return std::nullopt;
    int total = 0;
    for (const EnemyRewardInfo& info : lstEnemyRewardsInfo) total += info.percent;
    int r = total > 0 ? engine::Random::Range(0, total) : 0;
    const EnemyRewardInfo* winner = nullptr;
    // Each weight is subtracted until r drops below zero. With weights 30 and 70, a draw of 29
    // picks the first entry and 30 the second.
    for (const EnemyRewardInfo& info : lstEnemyRewardsInfo) {
        r -= info.percent;
        if (r < 0) {
            winner = &info;
            break;
        }
    }
    if (!winner) return std::nullopt;
    DataManager* manager = DataManager::Current();
    if (!manager || !manager->GetDataByCharID<CharBase>(winner->charID)) return std::nullopt;
    // The upper bound is excluded, so 1 and 2 give 1; a max not above min gives min.
    const int amount =
        winner->max > winner->min ? engine::Random::Range(winner->min, winner->max) : winner->min;
    return CharStack(winner->charID, amount);
}
