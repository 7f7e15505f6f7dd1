#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/actors/ActorRig.h"

class HeroMain;

// The hero's animation seam with the hero's named animations. Root-motion plays move the hero by the
// travel of the animation when it ends; this stand-in takes that travel from where the hero has to
// arrive (a floor change lands on the standing height of the hero's new room, a fight comes back).
class HeroActorRig : public ActorRig {
  public:
    std::string animRun = "run";
    std::string animSelect_Drop = "select_start";
    std::string animSelect = "select";
    std::string animSelect_End = "select_end";
    std::string animGetItemWeapon = "get_item_weapon";
    std::string animGetItem = "get_item";
    std::string animSavePrincess = "save_princess";
    std::string teleAfter = "tele_after";
    std::string teleBefor = "tele_before";
    std::string animPower = "power";
    std::string animGetDame = "get_damage";
    std::vector<std::string> lstAnimWin{"win_0", "win_1"};
    std::vector<std::string> lstAnimLoser{"lose_0", "lose_1"};
    std::string animNOR_NOR_TOP = "NOR_NOR_TOP";
    std::string animNOR_NOR_BOT = "NOR_NOR_BOT";
    std::string animNOR_NOR_RIGHT = "NOR_NOR_RIGHT";
    std::string animNOR_NOR_LEFT = "NOR_NOR_LEFT";
    engine::Handle<::HeroMain> heroMain;
    engine::Vec3 boundPos_Start;
    engine::Vec3 boundPos_End;

    HeroActorRig() = default;
    HeroActorRig(const HeroActorRig&) = default;

    float DOAnimIdle(int trackIndex, bool loop, Callback callBack) override;
    std::string AnimIdle() const;
    float DOAnimRun(int trackIndex, bool loop);
    float DoAnimSelectionStart(int trackIndex, bool loop, Callback callBack);
    float DOAnimSelection(int trackIndex, bool loop, Callback callBack);
    float DoAnimSelectionEnd(int trackIndex, bool loop, Callback callBack);
    float DOAnimGetItemWeapon(int trackIndex, bool loop, Callback callBack);
    float DOAnimGetItem(int trackIndex, bool loop, Callback callBack);
    float DOAnimSavePrencess(int trackIndex, bool loop, Callback callBack);
    float DOAnimPower(int trackIndex, bool loop, Callback callBack);
    float DOAnimGetDame(int trackIndex, bool loop, Callback callBack);
    float DOAnimWin(int trackIndex, bool loop, Callback callBack);
    float DOAnimLoser(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_RIGHT(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_LEFT(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_TOP(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_BOT(int trackIndex, bool loop, Callback callBack);
    void DOAnimTeleBefor(int trackIndex, bool loop, Callback callBack);
    void DOAnimTeleAfter(int trackIndex, bool loop, Callback callBack);
    // Plays an animation and, when it ends, moves the hero by its travel on the chosen axes.
    virtual float SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop,
                                       Callback callBack, EventCallback eventCallback, float timeScale,
                                       float mixDuration, bool cacheX, bool cacheY, bool die);
    // Body skin of the hero's skin plus the skin of its weapon.
    virtual void RealoadSkin();
    std::vector<std::string> GetCurrentSkin() const;

    // The skin names of the hero's records: "skin/skin_00" and "weapon/weapon00_0" when not found.
    static std::string BodySkinName(int skinItemID);
    static std::string WeaponSkinName(int weaponCharID);

  private:
    const std::string& Pick(const std::vector<std::string>& list) const;
    engine::Vec3 Travel(const std::string& animationName) const;
};
