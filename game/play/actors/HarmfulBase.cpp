/*
 * Shows a power changer's label and removes it from play when taken. Show writes either a signed
 * number or a factor, depending on isMutible, and Harmful plays the sound and leaves the room.
 */
#include "game/play/actors/HarmfulBase.h"

#include <cstdio>

#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/Room.h"

namespace {
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

std::string HarmfulBase::MultiplierText(int power) {
    if (Multiplies(power)) return "x" + std::to_string(power);
    // A factor of 0 divides by nothing; it is shown and applied as x1.
    if (power == 0) return "x1";
    char buffer[32];
    // Negative powers divide: -4 becomes 1/4 and reads "x0.25", -3 reads "x0.3333333".
    std::snprintf(buffer, sizeof buffer, "x%.7g", static_cast<double>(1.0f / static_cast<float>(-power)));
    return buffer;
}

// The base Show is not called, so the power and the room are stored here.
void HarmfulBase::Show(::Room* roomValue, int powerValue) {
    SetUpDefault();
    power = powerValue;
    if (TextNumber* label = TxtPower()) {
        if (isMutible) {
            label->Show(MultiplierText(powerValue), nullptr);
            // Zero counts as harmless and is blue, matching its "x1" text.
            label->SetColor(powerValue >= 2 || powerValue == 1 || powerValue == 0 ? kBlue : kRed);
        } else {
            label->Show(powerValue, powerValue >= 0 ? "+" : "", false, 0.5f, nullptr);
            label->SetColor(powerValue >= 0 ? kBlue : kRed);
        }
    }
    room = roomValue;
}

void HarmfulBase::Harmful() {
    PlayHooks::PlaySound(Power() < 0 ? soundDown : soundUp, 1);
    gameObject()->SetActive(false);
    if (::Room* r = Room()) r->RemoveChase(this);
}
