/*
 * Shows a multiplier or divider with the matching icon and effect, chosen once from the power it
 * is given.
 */
#include "game/play/actors/PostionCS.h"

#include "engine/render/SpriteRenderer.h"
#include "game/play/actors/PlayArt.h"

void PostionCS::Show(::Room* roomValue, int powerValue) {
    HarmfulBase::Show(roomValue, powerValue);
    if (!isMutible) return;
    const bool multiply = powerValue >= 2;
    iconShown = multiply ? iconMutiple : iconDivide;
    PlayArt::SetIcon(iconChange.Get(), iconShown);
    // Index 0 is lit for multiply, 1 for divide; further entries are switched off.
    for (size_t i = 0; i < objParticle.size(); ++i) {
        if (engine::GameObject* go = objParticle[i].Get()) go->SetActive(i == (multiply ? 0u : 1u));
    }
}
