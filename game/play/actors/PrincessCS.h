/*
 * Declares a quest character whose rig moves between idle, key, unlock and happy animations as the
 * hero visits.
 */
#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "game/play/actors/CharQuest.h"
#include "game/presentation/rig/RigBase.h"

// The princess: freed when the hero brings her requirement.
class PrincessCS : public CharQuest {
  public:
    engine::Handle<RigBase> rigbase;
    std::string animIdle = "idle";
    std::string animUnLock = "unlock";
    std::string animHappy = "happy";
    std::string animKey = "key";
    // The delayed return from the key animation to idle; stopped on disable and not copied.
    engine::TweenHandle tween;

    PrincessCS() = default;
    PrincessCS(const PrincessCS& other);

    void Show(::Room* roomValue, int powerValue) override;
    void ActionCharQuest(HeroMain* hero, std::function<void(bool)> callback) override;
    void SetComplete() override;
    void OnDisable() override;
};
