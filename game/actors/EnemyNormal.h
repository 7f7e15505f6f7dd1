#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/actors/CharBase.h"
#include "game/actors/CharStack.h"
#include "game/actors/EnemyReward.h"

// An enemy the hero fights; fight animations are named from typeAni.
class EnemyNormal : public CharBase {
public:
    using DieCallback = std::function<void(std::optional<CharStack>)>;

    // The enemy's skeletal animation (an EnemyRig).
    engine::Handle<engine::Component> e_rig;
    bool isDead = false;
    engine::Handle<::EnemyReward> enemyReward;
    std::string typeAni;

    engine::Component* E_Rig() const { return e_rig.Get(); }
    bool IsDead() const { return isDead; }
    std::optional<CharStack> GetReward() const {
        const ::EnemyReward* table = enemyReward.Get();
        return table ? table->GetReward() : std::nullopt;
    }
    virtual void Die(DieCallback callback) {
        isDead = true;
        if (callback) callback(std::nullopt);
    }
};
