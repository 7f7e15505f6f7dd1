#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/LevelRules.h"

namespace levels {

// One kind of thing in the hero's bag and how many of it.
struct BagEntry {
    int charID = 0;
    int amount = 0;
    bool operator==(const BagEntry&) const = default;
};

// The whole state of a level in play: what the rules move (HeroState) and what the hero carries. The
// search keeps to HeroState, which copies cheaply; the game keeps this.
struct LevelState {
    HeroState hero;
    std::vector<BagEntry> bag;  // in the order things were first taken
    int weapon = 0;             // the equipped weapon's charID, 0 bare-handed
    int keyID = 0;              // the charID of the keys carried, once one is taken
    int skin = 0;               // the hero's look for this level (a random skin's draw), 0 its own

    int Amount(int charID) const;
    // One entry per charID: an existing entry grows, otherwise a new one is appended.
    void Put(int charID, int amount);
    // Takes the amount out of the entry (dropped at nothing); false when there is not enough.
    bool Take(int charID, int amount);
};

// A move in full: the rules' step, with what it puts in the bag, takes out of it (a key) and equips.
Step Play(const LevelRules& rules, LevelState& state, int room, const Chance& chance = {});
// Power given outside a move (a revive, a bonus): kept in the 32-bit range, nothing left is 0. False
// when the hero has no power left.
bool GrantPower(LevelState& state, int64_t amount);

}  // namespace levels
