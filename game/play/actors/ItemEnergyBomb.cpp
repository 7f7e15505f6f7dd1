/*
 * Switches the bomb's lights object off, doing nothing if that object is not set.
 */
#include "game/play/actors/ItemEnergyBomb.h"

#include "engine/input/Input.h"

void ItemEnergyBomb::SpearEnergy() {
    if (engine::GameObject* lights = energyLights.Get()) lights->SetActive(false);
}

void ItemEnergyBomb::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) SpearEnergy();
}
