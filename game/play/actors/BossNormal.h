#pragma once
#include "game/play/actors/EnemyNormal.h"

// The boss: its death leaves it on the board, in the last pose of the fight, and hands out its reward.
class BossNormal : public EnemyNormal {
  public:
    void Die(DieCallback callback) override;
};
