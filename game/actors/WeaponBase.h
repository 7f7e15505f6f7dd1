#pragma once
#include <string>
#include <vector>

#include "game/actors/CharBase.h"

// A weapon on the board: adds power and changes the hero's skin and fight animations.
class WeaponBase : public CharBase {
public:
    std::string skinWeapon;
    std::vector<std::string> lstNameIdle;
    std::string animW = "w0";
    std::string GetWPSound;
    bool Ads = false;

    const std::string& SkinWeapon() const { return skinWeapon; }
    virtual std::string NameIdle() const;
    // "weapon/weapon01_0" gives "weapon01".
    static std::string AnimWFromSkin(const std::string& skin);
};
