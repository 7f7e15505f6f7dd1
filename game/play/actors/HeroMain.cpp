/*
 * Plays out the hero's moves from resolved steps. HandleFloor moves the step into playing,
 * HandleCharFace finds whom the hero meets, ActionDetail picks the action by class, and the
 * callback ends in AfferHandleChar, which returns to idle and reports a cleared floor. Walks,
 * animations and camera moves finish later, so their callbacks hold handles instead of pointers,
 * and Guarded drops the chain once the hero is gone or no longer in ACTION. The power left after a
 * step is the step's own figure.
 */
#include "game/play/actors/HeroMain.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharItem.h"
#include "game/play/actors/CharQuest.h"
#include "game/play/actors/HarmfulBase.h"
#include "game/play/actors/HeroArrow.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/actors/HeroNotifySpawner.h"
#include "game/play/actors/HeroSound.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/RandomPower.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/input/CameraMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/Room.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/rules/PowerRules.h"

namespace {
// Clamps to the int range, so 2147483647 plus 1, summed as long long, stays 2147483647 instead of
// overflowing.
int Saturate(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// For a typeAni of "enemy0", a win with "weapon00" gives "enemy0/enemy0_win_weapon00". Win and
// lose are seen from the hero's side, and hero and enemy play the same name.
std::string FightName(const std::string& typeAni, bool win, const std::string& weapon) {
    return typeAni + "/" + typeAni + (win ? "_win" : "_lose") + "_" + weapon;
}
}  // namespace

// These return null when the component is not there; the code below treats each one as optional
// and carries on without it.
HeroRig* HeroMain::Hr_Rig() const { return hr_Rig.Get(); }
HeroSound* HeroMain::Hr_Sound() const { return hr_Sound.Get(); }
HeroMove* HeroMain::Hr_Move() const { return hr_Move.Get(); }
HeroBag* HeroMain::Hr_Bag() const { return hr_Bag.Get(); }

const std::vector<CharStack>& HeroMain::LstItemBag() const {
    // Static, so that a reference can be returned even without a bag.
    static const std::vector<CharStack> empty;
    const HeroBag* bag = Hr_Bag();
    return bag ? bag->LstCharStack() : empty;
}

void HeroMain::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &HeroMain::OnSkinChange);
}

void HeroMain::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &HeroMain::OnSkinChange);
}

void HeroMain::OnSkinChange(const EventKey::EventSkinChange& evt) {
    if (HeroRig* rig = Hr_Rig()) rig->SetSkin({HeroRig::BodySkinName((evt.IDAfter))});
}

// The arrow shows only while idle. Code that writes status directly leaves the arrow as it was.
void HeroMain::SetStatus(Status s) {
    status = s;
    if (HeroArrow* arrow = hr_arrow.Get()) arrow->SetDisplayArrow(s == Status::IDLE);
}

void HeroMain::SetUpDefault() {
    status = Status::IDLE;
    HeroRig* rig = Hr_Rig();
    if (rig) rig->DOAnimIdle(0, true, nullptr);
    weaponID = ::CharID::NONE;
    DataManager* manager = DataManager::Current();
    // Without a data manager the hero falls back to Skin_00.
    skinID = manager ? manager->PlayerData().SkinID : ItemID::Skin_00;
    if (rig) rig->SetSkin({HeroRig::BodySkinName((skinID))});
    // Clearing also publishes a bag change, which sends a listening HeroArrow back to its default
    // picture.
    if (HeroBag* bag = Hr_Bag()) bag->Clear();
}

void HeroMain::SetUpComBack(bool doHandleFloor, bool positionHero) {
    if (positionHero) {
        if (::Room* r = Room()) transform()->SetPosition(r->GlobalHeroPositon());
    }
    SetStatus(Status::IDLE);
    // Comes last, because HandleFloor may raise the status to ACTION and a later IDLE would make
    // Guarded drop the move.
    if (doHandleFloor) HandleFloor();
}

void HeroMain::SetupSelect(bool start, Callback callback) {
    HeroRig* rig = Hr_Rig();
    if (start) {
        SetStatus(Status::SELECT);
        if (rig) rig->DOAnimSelection(0, true, nullptr);
        if (callback) callback();
        return;
    }
    // Deselecting becomes final only when the end animation finishes; until then the status stays
    // as it was. If the hero is gone by then, the callback is not called.
    auto end = [self = engine::Handle<HeroMain>(this), callback]() {
        HeroMain* hero = self.Get();
        if (!hero) return;
        if (HeroRig* r = hero->Hr_Rig()) r->DOAnimIdle(0, true, nullptr);
        hero->SetStatus(Status::IDLE);
        if (callback) callback();
    };
    if (!rig) return end();
    rig->DoAnimSelectionEnd(0, false, end);
}

void HeroMain::HeroChangeRoom(::Room* target) {
    if (!target) return;
    // The old room lets the hero go before the new one takes it in; a null target leaves the hero
    // where it is.
    if (::Room* current = Room()) current->HeroComeOut();
    target->HeroComeIn(this, nullptr);
}

void HeroMain::SetUpWin() {
    PlayHooks::Quest(QuestID::LEVEL, 1);
    status = Status::WIN;
    if (HeroRig* rig = Hr_Rig()) rig->DOAnimWin(0, true, nullptr);
}

void HeroMain::SetUpLoser() {
    status = Status::DIE;
    // Plays once, unlike the looping win animation.
    if (HeroRig* rig = Hr_Rig()) rig->DOAnimLoser(0, false, nullptr);
}

// The check happens when the returned function runs, not when it is made. If the hero has died or
// gone idle in the meantime, next is dropped without notice, so nothing that must always happen
// belongs inside.
HeroMain::Callback HeroMain::Guarded(Callback next) {
    return [self = engine::Handle<HeroMain>(this), next]() {
        const HeroMain* hero = self.Get();
        if (hero && hero->status == Status::ACTION && next) next();
    };
}

void HeroMain::HandleFloor() {
    // A move reaches the hero resolved; one made some other way is resolved now.
    if (!step) {
        if (GamePlayManager* manager = GamePlayManager::Current()) manager->DecideMove(Room());
    }
    // Emptying step keeps the same move from being played twice; playing holds it for the
    // callbacks that run later.
    playing = std::exchange(step, std::nullopt);
    HandleCharFace(Room(), [self = engine::Handle<HeroMain>(this)]() {
        // Counted before the hero is looked up, so the travel counts even if the hero is gone.
        PlayHooks::Quest(QuestID::TRAVEL, 1);
        if (HeroMain* hero = self.Get()) hero->AfferHandleChar();
    });
}

void HeroMain::HandleCharFace(::Room* target, Callback callback) {
    CharBase* face = target ? target->CharFace() : nullptr;
    // A served quest (a freed princess) stays in her room but asks nothing more.
    if (const auto* quest = dynamic_cast<const CharQuest*>(face); quest && quest->IsComplete) face = nullptr;
    // With nobody to meet the callback runs directly, not through Guarded, which would drop it
    // because the status is not ACTION.
    if (!face) {
        if (callback) callback();
        return;
    }
    // Must come before ActionDetail: without a HeroMove, a walk finishes inside the call, and
    // Guarded would find the wrong status and stop the move.
    SetStatus(Status::ACTION);
    ActionDetail(face, Guarded(std::move(callback)));
}

// Without a HeroMove the hero jumps to the target and next runs before this returns, so callers
// must be ready for both timings.
void HeroMain::WalkTo(engine::Vec3 target, Callback next) {
    if (HeroMove* move = Hr_Move()) return move->DOAnimMove(target, std::move(next));
    transform()->SetPosition(target);
    if (next) next();
}

// Chooses the action by the character's class. Fights happen at the room's hero position, while
// for other characters the hero walks to where they stand.
void HeroMain::ActionDetail(CharBase* character, Callback callback) {
    ::Room* here = Room();
    const engine::Vec3 standing = here ? here->GlobalHeroPositon() : transform()->position();
    engine::Handle<HeroMain> self(this);
    // A boss is also an EnemyNormal, so this test must come first or the boss would lose its
    // camera move.
    if (auto* boss = dynamic_cast<BossNormal*>(character)) {
        engine::Handle<EnemyNormal> enemy(boss);
        auto fight = [self, enemy, standing, callback]() {
            HeroMain* hero = self.Get();
            if (!hero) return;
            hero->WalkTo(standing, hero->Guarded([self, enemy, callback]() {
                if (HeroMain* h = self.Get(); h && enemy.Get()) h->Action_Attack(enemy.Get(), callback);
            }));
        };
        CameraMain* camera = CameraMain::Current();
        // The fight starts only when the camera has reached the room; without a camera or a room
        // it starts at once.
        if (camera && here) return camera->TargetRoom(here, Guarded(fight));
        return fight();
    }
    if (auto* enemy = dynamic_cast<EnemyNormal*>(character)) {
        engine::Handle<EnemyNormal> e(enemy);
        return WalkTo(standing, Guarded([self, e, callback]() {
                          if (HeroMain* h = self.Get(); h && e.Get()) h->Action_Attack(e.Get(), callback);
                      }));
    }
    if (auto* weapon = dynamic_cast<WeaponBase*>(character))
        return Action_Weapon(weapon, std::move(callback));
    if (auto* harmful = dynamic_cast<HarmfulBase*>(character))
        return Action_Harmful(harmful, std::move(callback));
    if (auto* item = dynamic_cast<CharItem*>(character)) return Action_CharItem(item, std::move(callback));
    if (auto* quest = dynamic_cast<CharQuest*>(character))
        return Action_CharQuest(quest, std::move(callback));
    // Other classes get the callback through GetItem and decide themselves when to continue.
    engine::Handle<CharBase> other(character);
    WalkTo(character->transform()->position(), Guarded([other, callback]() {
               if (CharBase* c = other.Get()) c->GetItem(callback);
           }));
}

// Gives the weapon part of a fight name. No weapon, WEAPON00_0 and an id without a template all
// use "weapon00", so a name can be built in each case.
std::string HeroMain::WeaponAnimName() const {
    if (weaponID == ::CharID::NONE || weaponID == ::CharID::WEAPON00_0) return "weapon00";
    DataManager* manager = DataManager::Current();
    const WeaponBase* weapon = manager ? manager->GetDataByCharID<WeaponBase>(weaponID) : nullptr;
    return weapon ? weapon->AnimW() : "weapon00";
}

// Plays a fight whose outcome is already in playing. Hero and enemy animate side by side, each
// with its own completion: on a win the hero's carries the move on and the enemy's lets it die.
void HeroMain::Action_Attack(EnemyNormal* enemy, Callback callback) {
    ::Room* here = Room();
    // Both stand on the same spot for the shared fight animation.
    enemy->transform()->SetPosition(transform()->position());
    if (here) here->UnActiveCBOther(enemy);
    const std::string weapon = WeaponAnimName();
    // A copy, so the hero's completion uses this step even if playing changes before it runs.
    const std::optional<levels::Step> played = playing;
    // Without a resolved step the fight counts as lost.
    const bool win = played && !played->died;
    const std::string fightName = FightName(enemy->typeAni, win, weapon);
    engine::Handle<HeroMain> self(this);
    engine::Handle<EnemyNormal> foe(enemy);
    engine::Handle<::Room> roomHandle(here);
    if (TextNumber* label = TxtPower()) label->TurnOnOff(false);
    HeroRig* rig = Hr_Rig();
    if (win) {
        // The enemy leaves the room now, not only at the end of its fade, because heroDone can
        // reach AfferHandleChar earlier, and that asks the room for its face.
        if (here) here->RemoveChase(enemy);
        auto heroDone = [self, played, callback]() {
            HeroMain* hero = self.Get();
            if (!hero) return;
            if (TextNumber* label = hero->TxtPower()) label->TurnOnOff(true);
            hero->PlayPower(*played, false, 0);
            // The enemy's drop was drawn with the move.
            if (played->reward) {
                // In this reward, power is the count put into the bag; an id that CharIDFromInt
                // does not know is skipped.
                if (const auto id = CharIDFromInt(played->reward->charID))
                    hero->AddItemOnBag(CharStack(*id, played->reward->power));
            }
            if (callback) callback();
        };
        auto enemyDone = [foe, roomHandle]() {
            EnemyNormal* e = foe.Get();
            if (!e) return;
            // ActiveCB waits for the end of the fade, as Die answers only after the enemy has been
            // switched off.
            e->Die([roomHandle](std::optional<CharStack>) {
                if (::Room* r = roomHandle.Get()) r->ActiveCB();
            });
        };
        if (rig) {
            rig->SetAnimCachePosition(0, fightName, false, heroDone, HeroRig::EventCallback{}, 1, 0, true,
                                      false, false);
        } else {
            heroDone();
        }
        // The final true keeps the enemy's number hidden, since it dies straight afterwards.
        enemy->DoAttack(0, fightName, false, enemyDone, nullptr, 1, 0, true);
        return;
    }
    // Set at once, so steps still waiting in Guarded stop here. The callback is not called on a
    // loss, and the floor is never reported as cleared.
    status = Status::DIE;
    engine::Debug::Log(fightName);
    auto heroDone = [self]() {
        HeroMain* hero = self.Get();
        if (!hero) return;
        if (TextNumber* label = hero->TxtPower()) label->TurnOnOff(true);
        hero->SetUpLoser();
    };
    auto enemyDone = [foe]() {
        if (EnemyNormal* e = foe.Get()) {
            if (EnemyRig* r = e->E_Rig()) r->DOAnimIdle(0, true, nullptr);
        }
        // The manager hears of the loss when the enemy's animation ends, even if the enemy itself
        // is gone by then.
        if (GamePlayManager* manager = GamePlayManager::Current()) manager->SetUpLoser();
    };
    if (rig) {
        rig->SetAnimCachePosition(0, fightName, false, heroDone, HeroRig::EventCallback{}, 1, 0, true, false,
                                  true);
    } else {
        heroDone();
    }
    enemy->DoAttack(0, fightName, false, enemyDone, nullptr, 1, 0, false);
}

// Walks to the weapon, lets Equipment answer, then applies the step. The weapon is taken only when
// the step holds a reward.
void HeroMain::Action_Weapon(WeaponBase* weapon, Callback callback) {
    PlayHooks::Quest(QuestID::GETITEM, 1);
    engine::Handle<HeroMain> self(this);
    engine::Handle<WeaponBase> item(weapon);
    WalkTo(weapon->transform()->position(), Guarded([self, item, callback]() {
               WeaponBase* w = item.Get();
               if (!w) return;
               // The id and the sound are copied first, because the answer may come after the
               // weapon has gone.
               const ::CharID id = w->CharID();
               const std::string sound = w->GetWPSound;
               w->Equipment([self, item, id, sound, callback](bool answered) {
                   HeroMain* hero = self.Get();
                   if (!hero) return;
                   // Behind an advertisement the move is resolved by the player's answer.
                   if (!hero->playing) {
                       if (GamePlayManager* manager = GamePlayManager::Current())
                           manager->ResolveAdvertisement(answered);
                       // Takes over the step resolved by the answer, as HandleFloor does for an
                       // ordinary move.
                       hero->playing = std::exchange(hero->step, std::nullopt);
                   }
                   const std::optional<levels::Step> played = hero->playing;
                   // Without a reward the weapon stays in the room, but the move still ends
                   // normally through the callback.
                   if (!played || !played->reward) {
                       if (callback) callback();
                       return;
                   }
                   if (::Room* r = hero->Room(); r && item.Get()) r->RemoveChase(item.Get());
                   hero->PlayPower(*played, false, 0);
                   hero->weaponID = id;
                   hero->AddItemOnBag(CharStack(id, 1));
                   HeroRig* rig = hero->Hr_Rig();
                   if (rig) rig->RealoadSkin();
                   PlayHooks::PlaySound(sound, 1);
                   if (!rig) {
                       if (callback) callback();
                       return;
                   }
                   // The callback was already wrapped by HandleCharFace, so it needs no second
                   // Guarded.
                   rig->DOAnimGetItemWeapon(0, false, callback);
               });
           }));
}

void HeroMain::Action_Harmful(HarmfulBase* harmful, Callback callback) {
    engine::Handle<HeroMain> self(this);
    engine::Handle<HarmfulBase> item(harmful);
    WalkTo(harmful->transform()->position(), Guarded([self, item, callback]() {
               // Needs no null test, since Guarded has just found the same hero alive. The item
               // has its own handle and must be tested.
               HeroMain* hero = self.Get();
               HarmfulBase* h = item.Get();
               if (!h) return;
               auto apply = hero->Guarded([self, item, callback]() {
                   HeroMain* heroNow = self.Get();
                   HarmfulBase* taken = item.Get();
                   if (!taken) return;
                   const std::optional<levels::Step> played = heroNow->playing;
                   // A random item takes the value drawn with the move, stored before Harmful and
                   // PlayPower ask for its power, so nothing is drawn again here.
                   if (auto* random = dynamic_cast<RandomPower*>(taken); random && played)
                       random->powerRandom = static_cast<int>(played->drawn);
                   taken->Harmful();
                   // For a multiplier the item's power is the factor; otherwise PlayPower works
                   // from the step alone.
                   if (played) heroNow->PlayPower(*played, taken->IsMutible(), taken->Power());
                   if (callback) callback();
               });
               HeroRig* rig = hero->Hr_Rig();
               if (!rig) return apply();
               // A trap or a divider has negative power and plays the hurt animation; zero and
               // above play the pick-up.
               if (h->Power() < 0) {
                   rig->DOAnimGetDame(0, false, apply);
               } else {
                   rig->DOAnimGetItem(0, false, apply);
               }
           }));
}

void HeroMain::Action_CharItem(CharItem* item, Callback callback) {
    engine::Handle<HeroMain> self(this);
    engine::Handle<CharItem> taken(item);
    WalkTo(item->transform()->position(), Guarded([self, taken, callback]() {
               HeroMain* hero = self.Get();
               auto take = hero->Guarded([self, taken, callback]() {
                   HeroMain* h = self.Get();
                   CharItem* it = taken.Get();
                   if (!it) return;
                   if (HeroSound* sound = h->Hr_Sound()) sound->PlaySoundGetItem();
                   // Goes straight into the bag, without the notification that AddItemOnBag shows
                   // for coins and gems.
                   if (HeroBag* bag = h->Hr_Bag()) bag->InPut(CharStack(it->CharID(), 1));
                   // CharItem::GetItem ignores its callback, so the move is continued by the next
                   // line instead.
                   it->GetItem(nullptr);
                   if (callback) callback();
               });
               if (HeroRig* rig = hero->Hr_Rig())
                   return static_cast<void>(rig->DOAnimGetItem(0, false, take));
               take();
           }));
}

// Walks to the quest holder, plays the animation and only then asks for the requirement.
void HeroMain::Action_CharQuest(CharQuest* quest, Callback callback) {
    PlayHooks::Quest(QuestID::GETITEM, 1);
    engine::Handle<HeroMain> self(this);
    engine::Handle<CharQuest> holder(quest);
    WalkTo(quest->transform()->position(), Guarded([self, holder, callback]() {
               HeroMain* hero = self.Get();
               auto ask = hero->Guarded([self, holder, callback]() {
                   CharQuest* q = holder.Get();
                   if (!q) return;
                   // The answer is ignored: the move ends whether or not the requirement was met,
                   // and AfferHandleChar reads IsComplete to decide if the floor is cleared.
                   q->ActionCharQuest(self.Get(), [callback](bool) {
                       if (callback) callback();
                   });
               });
               if (HeroRig* rig = hero->Hr_Rig())
                   return static_cast<void>(rig->DOAnimSavePrencess(0, false, ask));
               ask();
           }));
}

// Ends a move. The room is asked again for its face, so a further character or an unserved quest
// keeps the floor open.
void HeroMain::AfferHandleChar() {
    SetStatus(Status::IDLE);
    if (HeroRig* rig = Hr_Rig()) rig->DOAnimIdle(0, true, nullptr);
    ::Room* here = Room();
    CharBase* face = here ? here->CharFace() : nullptr;
    const auto* quest = dynamic_cast<CharQuest*>(face);
    const bool cleared = !face || (quest && quest->IsComplete);
    if (!cleared) return;
    // The manager handles the cleared floor before the event reaches the listeners.
    if (GamePlayManager* manager = GamePlayManager::Current()) manager->AffterClearFloor(true);
    EventDispatcher::Dispatch(EventKey::EventClearFloor{});
}

void HeroMain::PlayEffect(const engine::Handle<engine::GameObject>& effect) {
    engine::GameObject* go = effect.Get();
    if (!go) return;
    go->SetActive(true);
    // Switching on an effect that is already on plays nothing: restart it.
    if (auto* burst = go->GetComponent<ParticleBurst>()) burst->Play();
    engine::DOPunchScale(go->transform(), engine::Vec3(0.3f, 0.3f, 0), 0.4f);
}

void HeroMain::ShowPower() {
    if (TextNumber* label = TxtPower()) label->Show(power, "", true, 0.5f, nullptr);
}

void HeroMain::AddPower(int amount) {
    HeroSound* sound = Hr_Sound();
    // Zero falls into the other branch and plays the power-down effect and sound.
    if (amount >= 1) {
        ++powerUpPlays;
        PlayEffect(powerUp);
        if (sound) sound->PlaySoundAddPower();
    } else {
        ++powerDownPlays;
        PlayEffect(powerDown);
        if (sound) sound->PlaySoundDecrePower();
    }
    // Added as long long, because an int sum could overflow before Saturate sees it.
    power = Saturate(static_cast<long long>(power) + amount);
    // When no power is left the value is set to exactly 0, so the label never shows a negative
    // number, and both hero and manager go to the losing state.
    if (!levels::PowerLeft(power)) {
        power = 0;
        SetUpLoser();
        if (GamePlayManager* manager = GamePlayManager::Current()) manager->SetUpLoser();
    }
    ShowPower();
}

// Plays a step's power change with its effects, then makes the stored power equal to the step's
// result.
void HeroMain::PlayPower(const levels::Step& played, bool multiplied, int factor) {
    if (multiplied) {
        MutiblePower(factor);
    } else {
        // A step from 10 to 15 adds 5. If the hero held 12 instead, this would give 17, and the
        // check below would set it back to 15.
        AddPower(Saturate(played.powerAfter - played.powerBefore));
    }
    // The rules' arithmetic is the one kept: the label shows what the state holds.
    if (power != Saturate(played.powerAfter)) {
        power = Saturate(played.powerAfter);
        ShowPower();
    }
}

// A positive factor multiplies and a negative one divides; the result is clamped to int. Unlike
// AddPower, this plays no effect or sound.
void HeroMain::MutiblePower(int mutible) {
    if (mutible == 0) engine::Debug::LogWarning("[HeroMain] a factor of 0 leaves the power unchanged");
    power = Saturate(levels::Multiplied(power, mutible));
    ShowPower();
}

// Moves the power number along with the rig's offset, so it follows the hero through animations
// that shift the drawing.
void HeroMain::LateUpdate() {
    TextNumber* label = TxtPower();
    HeroRig* rig = Hr_Rig();
    if (!label || !rig) return;
    engine::Transform* t = label->transform();
    // The rest position is read once and each offset is added to it; reading it every frame would
    // pile the offsets up.
    if (!labelRestKnown) {
        labelRest = t->localPosition();
        labelRestKnown = true;
    }
    const engine::Vec3 offset = rig->MoveOffset(), s = transform()->lossyScale();
    // Dividing by the hero's scale turns the offset into local units: an offset of 1 at scale 2
    // moves the label by 0.5. A zero scale gives no shift on that axis instead of a division by
    // zero.
    const engine::Vec3 local =
        labelRest + engine::Vec3(s.x != 0 ? offset.x / s.x : 0, s.y != 0 ? offset.y / s.y : 0, 0);
    if (t->localPosition() != local) t->SetLocalPosition(local);
}

void HeroMain::AddItemOnBag(const std::optional<CharStack>& charStack) {
    if (!charStack) return;
    // Only coins and gems show a rising notice; every stack goes into the bag, with or without a
    // notice.
    if (charStack->CharID() == ::CharID::COIN || charStack->CharID() == ::CharID::GEM) {
        // From just above the hero's number, so the rise never covers it.
        const TextNumber* label = TxtPower();
        const engine::Vec3 start = label ? label->transform()->position() + engine::Vec3(0, 0.75f, 0)
                                         : transform()->position() + engine::Vec3(0, 2.1f, 0);
        if (HeroNotifySpawner* notify = hr_Notify.Get())
            notify->Spawner(start, *charStack, HeroNotify::TypeTextShow::UP);
    }
    if (HeroBag* bag = Hr_Bag()) bag->InPut(charStack);
}

// An id without a weapon template, or a missing data manager, leaves the hero unchanged.
void HeroMain::GetWeapon(::CharID id, int powerAdd) {
    DataManager* manager = DataManager::Current();
    if (WeaponBase* weapon = manager ? manager->GetDataByCharID<WeaponBase>(id) : nullptr)
        GetWeapon(weapon, powerAdd);
}

// Equips a weapon directly, without a walk or a resolved step: the power comes from the argument,
// and the weapon is not added to the bag.
void HeroMain::GetWeapon(WeaponBase* weapon, int powerAdd) {
    if (!weapon) return;
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundGetItem();
    PlayHooks::PlaySound(weapon->GetWPSound, 1);
    AddPower(powerAdd);
    weaponID = weapon->CharID();
    // The manager is told of the new weapon before the rig reloads its skin.
    if (GamePlayManager* manager = GamePlayManager::Current()) manager->EquipWeapon(weaponID);
    HeroRig* rig = Hr_Rig();
    if (rig) rig->RealoadSkin();
    SetStatus(Status::IDLE);
    if (rig) rig->DOAnimIdle(0, true, nullptr);
}
