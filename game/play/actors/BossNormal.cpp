/*
 * Dying counts the kill and sets isDead before the callback receives the reward.
 */
#include "game/play/actors/BossNormal.h"

#include "game/play/actors/PlayHooks.h"

void BossNormal::Die(DieCallback callback) {
    PlayHooks::Quest(QuestID::KILL, 1);
    auto reward = GetReward();
    isDead = true;
    if (callback) callback(reward);
}
