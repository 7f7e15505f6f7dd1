#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/BoneFollower.h"
#include "game/data/CharID.h"
#include "game/data/ItemID.h"
#include "game/presentation/rig/RigBase.h"

class SoundAnimSp;
class EffectAnimSp;
class ParticleBurst;
class IHeroLook;

// The hero's skeleton, with its named animations and the overlay: fights and floor changes play on a
// second skeleton laid over the hero, and the hero is then moved by the distance the body travelled.
class HeroRig : public RigBase {
  public:
    std::string animRun, animSelect_Drop, animSelect, animSelect_End, animGetItemWeapon, animGetItem,
        animSavePrincess, teleAfter, teleBefor, animPower, animGetDame;
    std::vector<std::string> lstAnimWin, lstAnimLoser;
    std::string animNOR_NOR_TOP, animNOR_NOR_BOT, animNOR_NOR_RIGHT, animNOR_NOR_LEFT;
    engine::Handle<engine::Component> heroMain;  // an IHeroLook
    engine::Handle<SoundAnimSp> soundAnimSp;
    engine::Handle<RigBase> rigSp;
    engine::Handle<engine::BoneFollower> boneHipX, boneLegL;
    engine::Handle<ParticleBurst> blinkEffect;
    engine::Handle<EffectAnimSp> effectAnimSp;
    engine::Vec3 boundPos_Start, boundPos_End;
    bool overlayMoving = false, movingX = false, movingY = false;
    // The look used when there is no hero (screens, tests).
    ItemID skinID = ItemID::Skin_00;
    CharID weaponID = CharID::NONE;

    HeroRig() = default;
    HeroRig(const HeroRig& other) = default;

    float DOAnimIdle(int trackIndex, bool loop, Callback callBack) override;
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
    float DOAnimTeleBefor(int trackIndex, bool loop, Callback callBack);
    float DOAnimTeleAfter(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_TOP(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_BOT(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_RIGHT(int trackIndex, bool loop, Callback callBack);
    float DOAnimAnimNOR_NOR_LEFT(int trackIndex, bool loop, Callback callBack);

    std::string AnimIdle() const;
    void RealoadSkin();
    // The skin names of the records: "skin/skin_00" and "weapon/weapon00_0" when not found.
    static std::string BodySkinName(ItemID skin);
    static std::string WeaponSkinName(CharID weapon);
    std::shared_ptr<engine::Skin> GetCurrentSkin() const;
    float SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                               EntryEventCallback eventCallback, float timeScale, float mixDuration,
                               bool cacheX, bool cacheY, bool die);
    // The same with the event's name only, as the actors' seam passes it.
    float SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                               EventCallback eventCallback, float timeScale, float mixDuration, bool cacheX,
                               bool cacheY, bool die);
    float SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                       EntryEventCallback eventCallback, float timeScale = 1, float mixDuration = 0) override;
    void HalderEventAttack(const engine::Event& evt);
    // The overlay draws just above the main skeleton.
    void SetOrder(int order) override;

    void Start() override;

    // How far the overlay move playing now (a jump, a fight step) has carried the body from where the
    // hero's transform still stands; zero when none plays. What follows the body (its number) adds it.
    engine::Vec3 MoveOffset();

  private:
    const IHeroLook* Look() const;
    std::vector<std::string> SkinNames() const;
    engine::Transform* HeroTransform() const;
    engine::Vec3 TrackedBonePosition(bool cacheX, bool cacheY);
    float Play(const std::string& name, int trackIndex, bool loop, Callback callBack);
    void OnOverlayDone(bool cacheX, bool cacheY, const Callback& callBack);
};
