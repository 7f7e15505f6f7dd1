/*
 * Extends the collectable item with a handle to its energyLights object.
 */
#pragma once
#include "game/actors/CharItem.h"

class ItemEnergyBomb : public CharItem {
public:
    engine::Handle<engine::GameObject> energyLights;
};
