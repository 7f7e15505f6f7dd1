/*
 * Keeps the hero's clip names as editable fields and plays four of them; the win and lose names
 * have no play method here.
 */
#pragma once
#include <string>

#include "engine/object/Component.h"

// The hero's own sound effects, by clip name.
class HeroSound : public engine::Behaviour {
  public:
    std::string hr_Win = "Victory";
    std::string hr_Lose = "Defeat";
    std::string tingTing = "PowerUp";
    std::string decrePower = "PowerDown";
    std::string getItem = "ItemPickup";
    std::string getDame = "Hurt";

    void PlaySoundAddPower();
    void PlaySoundDecrePower();
    void PlaySoundGetItem();
    void PlaySoundGetDame();
};
