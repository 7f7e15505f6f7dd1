#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/play/actors/CharBase.h"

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
    // The weapon part of fight names; a catalogue template never starts, so it is derived on demand.
    std::string AnimW() const;
    void Start() override;
    void Show(::Room* roomValue, int powerValue) override;
    // Without Ads the weapon leaves at once; with Ads only after a watched advertisement (or with a
    // network connection). Answers whether it was equipped.
    void Equipment(std::function<void(bool)> callback);
    // "weapon/weapon01_0" gives "weapon01".
    static std::string AnimWFromSkin(const std::string& skin);
};
