/*
 * Carries a move over from the hero to the rest of a level in play: the rules resolve the move on
 * the hero first, and the step they return then decides what goes into the bag, what is equipped
 * and which keys leave.
 */
#include "game/rules/LevelState.h"

#include <algorithm>

#include "game/rules/PowerRules.h"

namespace levels {

int LevelState::Amount(int charID) const {
    for (const BagEntry& e : bag)
        if (e.charID == charID) return e.amount;
    return 0;
}

void LevelState::Put(int charID, int amount) {
    if (amount <= 0) return;
    for (BagEntry& e : bag) {
        if (e.charID != charID) continue;
        // Summed in 64 bits, so two large amounts stop at the cap instead of overflowing an int.
        e.amount = static_cast<int>(std::min<int64_t>(int64_t{e.amount} + amount, LevelRules::kMaxPower));
        return;
    }
    bag.push_back({charID, amount});
}

bool LevelState::Take(int charID, int amount) {
    auto it =
        std::find_if(bag.begin(), bag.end(), [charID](const BagEntry& e) { return e.charID == charID; });
    // All or nothing: asking 3 of an entry of 2 leaves the 2 in place.
    if (it == bag.end() || it->amount < amount) return false;
    it->amount -= amount;
    if (it->amount == 0) bag.erase(it);
    return true;
}

Step Play(const LevelRules& rules, LevelState& state, int room, const Chance& chance) {
    const Step step = rules.Resolve(state.hero, room, chance);
    if (step.reward) {
        state.Put(step.reward->charID, step.reward->power);
        // The Take below finds the keys by this ID, so it has to be recorded before one can be
        // spent.
        if (step.kind == CharKind::KEY) state.keyID = step.reward->charID;
        if (step.kind == CharKind::WEAPON || step.kind == CharKind::AD_WEAPON)
            state.weapon = step.reward->charID;
    }
    // A freed princess took a key.
    if (step.keysAfter < step.keysBefore) state.Take(state.keyID, step.keysBefore - step.keysAfter);
    return step;
}

bool GrantPower(LevelState& state, int64_t amount) {
    const int64_t power =
        std::clamp<int64_t>(state.hero.power + amount, -LevelRules::kMaxPower - 1, LevelRules::kMaxPower);
    // A grant of -8 on a power of 5 gives -3, stored as 0, and the result is false.
    state.hero.power = PowerLeft(power) ? power : 0;
    return PowerLeft(power);
}

}  // namespace levels
