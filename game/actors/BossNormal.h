#pragma once
#include "game/actors/EnemyNormal.h"

// The boss: its death leaves it on the board and hands out its reward.
class BossNormal : public EnemyNormal {
public:
    void Die(DieCallback callback) override {
        auto reward = GetReward();
        isDead = true;
        if (callback) callback(reward);
    }
};
