#pragma once
#include <string>

#include "game/presentation/rig/RigBase.h"

class SoundAnimSp;
class EffectAnimSp;

// An enemy's skeleton, dressed with its weapon skin; its animation events play sounds and effects.
class EnemyRig : public RigBase {
  public:
    std::string skinWeapon;
    engine::Handle<SoundAnimSp> soundAnimSp;
    engine::Handle<EffectAnimSp> effectAnimSp;

    EnemyRig() = default;
    EnemyRig(const EnemyRig& other) = default;

    // Adds a named skin over the current one, re-applies it and resets the slots.
    void AddSkin(const std::string& skinAdd);
    // A bare-handed family ("" or "default") has no weapon skin to add.
    void Add() {
        if (!skinWeapon.empty() && skinWeapon != "default") AddSkin(skinWeapon);
    }
    float SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                       EntryEventCallback eventCallback, float timeScale = 1, float mixDuration = 0) override;
    void HalderEventAttack(const engine::Event& evt);

    void Start() override;
};
