#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharStack.h"
#include "game/play/actors/EnemyReward.h"
#include "game/presentation/rig/EnemyRig.h"

// An enemy the hero fights; fight animations are named from typeAni.
class EnemyNormal : public CharBase {
  public:
    using DieCallback = std::function<void(std::optional<CharStack>)>;

    // The enemy's skeletal animation.
    engine::Handle<EnemyRig> e_rig;
    bool isDead = false;
    engine::Handle<::EnemyReward> enemyReward;
    std::string typeAni;

    EnemyRig* E_Rig() const { return e_rig.Get(); }
    bool IsDead() const { return isDead; }
    std::optional<CharStack> GetReward() const;
    // Publishes the kill, fades out, then leaves the board and its room.
    virtual void Die(DieCallback callback);
    void DoAttack(int trackIndex, const std::string& animationName, bool loop, std::function<void()> callBack,
                  RigBase::EventCallback eventCallback, float timeScale, float mixDuration, bool finalDie);
};
