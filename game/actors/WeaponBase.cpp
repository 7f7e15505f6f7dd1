/*
 * Picks a weapon's idle animation at random and derives animation names from skin names.
 */
#include "game/actors/WeaponBase.h"

#include "engine/core/Random.h"

std::string WeaponBase::NameIdle() const {
    if (lstNameIdle.empty()) return "";
    if (lstNameIdle.size() == 1) return lstNameIdle.front();
    return lstNameIdle[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lstNameIdle.size())))];
}

std::string WeaponBase::AnimWFromSkin(const std::string& skin) {
    if (skin.size() < 7) return skin;
    // "weapon/weapon01_0" becomes "weapon01_0", then loses the two characters from index 8.
    std::string name = skin.substr(7);
    if (name.size() > 8) name.erase(8, 2);
    return name;
}
