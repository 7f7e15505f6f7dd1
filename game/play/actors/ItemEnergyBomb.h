#pragma once
#include "game/play/actors/CharItem.h"

class ItemEnergyBomb : public CharItem {
  public:
    engine::Handle<engine::GameObject> energyLights;

    void SpearEnergy();
    // The N key stops the lights too (a debug key).
    void Update() override;
};
