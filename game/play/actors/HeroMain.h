#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/data/EventKey.h"
#include "game/data/ItemID.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharStack.h"
#include "game/presentation/rig/IHeroLook.h"
#include "game/rules/LevelRules.h"

class HeroRig;
class HeroSound;
class HeroMove;
class HeroBag;
class HeroNotifySpawner;
class HeroArrow;
class EnemyNormal;
class WeaponBase;
class HarmfulBase;
class CharItem;
class CharQuest;

// The player's character: its status machine and the playing back of a move the play controller has
// resolved (the step: who was met, the power after, death, what goes in the bag).
class HeroMain : public CharBase, public IHeroLook {
  public:
    enum class Status : int { HELLO = 0, IDLE = 1, ACTION = 2, WIN = 3, DIE = 4, SELECT = 5 };
    using Callback = std::function<void()>;

    engine::Handle<HeroRig> hr_Rig;
    engine::Handle<HeroSound> hr_Sound;
    engine::Handle<HeroMove> hr_Move;
    engine::Handle<HeroBag> hr_Bag;
    engine::Handle<HeroNotifySpawner> hr_Notify;
    engine::Handle<HeroArrow> hr_arrow;
    Status status = Status::IDLE;
    ::CharID weaponID = ::CharID::WEAPON00_0;
    ItemID skinID = ItemID::Skin_00;
    engine::Handle<engine::GameObject> powerUp;
    engine::Handle<engine::GameObject> powerDown;

    HeroMain() = default;
    HeroMain(const HeroMain&) = default;

    HeroRig* Hr_Rig() const;
    HeroSound* Hr_Sound() const;
    HeroMove* Hr_Move() const;
    HeroBag* Hr_Bag() const;
    Status STTHero() const { return status; }
    ::CharID WeaponID() const { return weaponID; }
    ItemID SkinID() const { return skinID; }
    ::CharID HeroWeaponID() const override { return weaponID; }
    ItemID HeroSkinID() const override { return skinID; }
    const std::vector<CharStack>& LstItemBag() const;

    void OnEnable() override;
    void OnDisable() override;
    // The number rides with the body through a jump, whose animation moves the body before the
    // transform.
    void LateUpdate() override;
    void OnSkinChange(const EventKey::EventSkinChange& evt);

    void SetStatus(Status s);
    void SetUpDefault() override;
    void SetUpComBack(bool doHandleFloor, bool positionHero);
    void SetupSelect(bool start, Callback callback);
    void HeroChangeRoom(::Room* target);
    void SetUpWin();
    void SetUpLoser();

    // The move the play controller resolved, played back by the next HandleFloor.
    void TakeStep(const levels::Step& value) { step = value; }
    const std::optional<levels::Step>& CurrentStep() const { return step; }

    void HandleFloor();
    void HandleCharFace(::Room* target, Callback callback);
    void ActionDetail(CharBase* character, Callback callback);

    void AddPower(int amount);
    void MutiblePower(int mutible);
    void AddItemOnBag(const std::optional<CharStack>& charStack);
    void GetWeapon(::CharID id, int powerAdd);
    void GetWeapon(WeaponBase* weapon, int powerAdd);

    // "weapon00" bare-handed, else the weapon template's animation part.
    std::string WeaponAnimName() const;
    // Counts of the power effects played.
    int powerUpPlays = 0;
    int powerDownPlays = 0;

  private:
    std::optional<levels::Step> step;
    std::optional<levels::Step> playing;  // the step HandleFloor is playing back
    engine::Vec3 labelRest;
    bool labelRestKnown = false;
    Callback Guarded(Callback next);
    void AfferHandleChar();
    void Action_Attack(EnemyNormal* enemy, Callback callback);
    void Action_Weapon(WeaponBase* weapon, Callback callback);
    void Action_Harmful(HarmfulBase* harmful, Callback callback);
    void Action_CharItem(CharItem* item, Callback callback);
    void Action_CharQuest(CharQuest* quest, Callback callback);
    void WalkTo(engine::Vec3 target, Callback next);
    void PlayEffect(const engine::Handle<engine::GameObject>& effect);
    void ShowPower();
    // The power the step left, after the effects of the change are played.
    void PlayPower(const levels::Step& played, bool multiplied, int factor);
};
