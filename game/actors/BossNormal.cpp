/*
 * Announces the kill, draws the reward, and only then marks the boss dead and hands the draw to
 * the callback, all within the one call.
 */
#include "game/actors/BossNormal.h"

#include "game/actors/PlayHooks.h"

void BossNormal::Die(DieCallback callback) {
    PlayHooks::Quest(QuestID::KILL, 1);
    auto reward = GetReward();
    isDead = true;
    if (callback) callback(reward);
}
