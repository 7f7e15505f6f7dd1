/*
 * Holds what characters share: power, its label, the current room and the drawing order. Label and
 * room are kept as handles, so their getters can return null.
 */
#include "game/play/actors/CharBase.h"

#include "engine/render/SpriteRenderer.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/Room.h"
#include "game/presentation/rig/RigBase.h"

// Defaults are restored first, so they can't overwrite the power and room given here.
void CharBase::Show(::Room* roomValue, int powerValue) {
    SetUpDefault();
    power = powerValue;
    if (TextNumber* label = TxtPower()) label->Show(powerValue, "", false, 0.5f, nullptr);
    room = roomValue;
}

TextNumber* CharBase::TxtPower() const { return txtPower.Get(); }

Room* CharBase::Room() const { return room.Get(); }

void CharBase::SetRoom(::Room* value) { room = value; }

void CharBase::GetItem(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (callback) callback();
}

void CharBase::SetOrder(int order) {
    engine::GameObject* shown = display.Get();
    if (!shown) return;
    // A rig takes precedence; the plain sprite is used only when there is none.
    if (auto* rig = shown->GetComponentInChildren<RigBase>(true)) {
        rig->SetOrder(order);
    } else if (auto* sprite = shown->GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder = order;
    }
}
