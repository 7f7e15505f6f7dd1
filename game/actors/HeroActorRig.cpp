/*
 * Maps the hero's actions to animation names and plays them through SetAnim, taking the idle pose
 * and the skins from the hero's current weapon and skin records. Floor changes go through
 * SetAnimCachePosition, which measures the distance when the play starts and moves the hero when
 * it ends. Teleports tie a fade to the animation instead. The heroMain handle feeds all the
 * lookups; without it idles come from the general list, the skin is the default body and no travel
 * is applied.
 */
#include "game/actors/HeroActorRig.h"

#include "engine/core/Random.h"
#include "engine/object/Transform.h"
#include "game/actors/HeroMain.h"
#include "game/actors/WeaponBase.h"
#include "game/data/DataManager.h"
#include "game/data/SkinItemData.h"
#include "game/level/Room.h"

// Returns a reference, so the empty answer has to be a static string that outlives the call. The
// upper bound of the roll is exclusive: two names give index 0 or 1.
const std::string& HeroActorRig::Pick(const std::vector<std::string>& list) const {
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

std::string HeroActorRig::AnimIdle() const {
    const HeroMain* hero = heroMain.Get();
    const CharID weapon = hero ? hero->WeaponID() : CharID::NONE;
    // These two ids skip the catalogue and use the general idle list. A weapon without a template,
    // or with an empty idle name, ends up there too.
    if (weapon != CharID::NONE && weapon != CharID::WEAPON00_0) {
        DataManager* manager = DataManager::Current();
        if (const WeaponBase* w = manager ? manager->GetDataByCharID<WeaponBase>(weapon) : nullptr) {
            std::string name = w->NameIdle();
            if (!name.empty()) return name;
        }
    }
    return Pick(idleAnimNames);
}

float HeroActorRig::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    return SetAnim(trackIndex, AnimIdle(), loop, std::move(callBack));
}
float HeroActorRig::DOAnimRun(int trackIndex, bool loop) {
    return SetAnim(trackIndex, animRun, loop, nullptr);
}
float HeroActorRig::DoAnimSelectionStart(int t, bool l, Callback cb) {
    return SetAnim(t, animSelect_Drop, l, std::move(cb));
}
float HeroActorRig::DOAnimSelection(int t, bool l, Callback cb) {
    return SetAnim(t, animSelect, l, std::move(cb));
}
float HeroActorRig::DoAnimSelectionEnd(int t, bool l, Callback cb) {
    return SetAnim(t, animSelect_End, l, std::move(cb));
}
float HeroActorRig::DOAnimGetItemWeapon(int t, bool l, Callback cb) {
    return SetAnim(t, animGetItemWeapon, l, std::move(cb));
}
float HeroActorRig::DOAnimGetItem(int t, bool l, Callback cb) {
    return SetAnim(t, animGetItem, l, std::move(cb));
}
float HeroActorRig::DOAnimSavePrencess(int t, bool l, Callback cb) {
    return SetAnim(t, animSavePrincess, l, std::move(cb));
}
float HeroActorRig::DOAnimPower(int t, bool l, Callback cb) {
    return SetAnim(t, animPower, l, std::move(cb));
}
float HeroActorRig::DOAnimGetDame(int t, bool l, Callback cb) {
    return SetAnim(t, animGetDame, l, std::move(cb));
}
float HeroActorRig::DOAnimWin(int t, bool l, Callback cb) {
    // Picked anew on each call, so repeated wins may show different animations.
    return SetAnim(t, Pick(lstAnimWin), l, std::move(cb));
}
float HeroActorRig::DOAnimLoser(int t, bool l, Callback cb) {
    return SetAnim(t, Pick(lstAnimLoser), l, std::move(cb));
}
float HeroActorRig::DOAnimAnimNOR_NOR_RIGHT(int t, bool l, Callback cb) {
    return SetAnim(t, animNOR_NOR_RIGHT, l, std::move(cb));
}
float HeroActorRig::DOAnimAnimNOR_NOR_LEFT(int t, bool l, Callback cb) {
    return SetAnim(t, animNOR_NOR_LEFT, l, std::move(cb));
}
float HeroActorRig::DOAnimAnimNOR_NOR_TOP(int t, bool l, Callback cb) {
    // The flags are cacheX false and cacheY true: a floor change moves the hero vertically and
    // leaves its x alone.
    return SetAnimCachePosition(t, animNOR_NOR_TOP, l, std::move(cb), nullptr, 1, 0, false, true, false);
}
float HeroActorRig::DOAnimAnimNOR_NOR_BOT(int t, bool l, Callback cb) {
    return SetAnimCachePosition(t, animNOR_NOR_BOT, l, std::move(cb), nullptr, 1, 0, false, true, false);
}

// The value returned by SetAnim becomes the fade time, so the hero disappears over the course of
// the animation. The callback goes to the fade alone; giving it to SetAnim as well would run it
// twice.
void HeroActorRig::DOAnimTeleBefor(int trackIndex, bool loop, Callback callBack) {
    const float d = SetAnim(trackIndex, teleBefor, loop, nullptr);
    Fade(false, d, std::move(callBack));
}

// The counterpart of DOAnimTeleBefor: the same timing, but the hero fades in.
void HeroActorRig::DOAnimTeleAfter(int trackIndex, bool loop, Callback callBack) {
    const float d = SetAnim(trackIndex, teleAfter, loop, nullptr);
    Fade(true, d, std::move(callBack));
}

// Only the two floor-change animations travel. The target is the standing position of the hero's
// current room, so the new room must be set on the hero before the animation starts.
engine::Vec3 HeroActorRig::Travel(const std::string& animationName) const {
    const HeroMain* hero = heroMain.Get();
    const Room* room = hero ? hero->Room() : nullptr;
    if (!room || (animationName != animNOR_NOR_TOP && animationName != animNOR_NOR_BOT)) return {};
    return room->GlobalHeroPositon() - hero->transform()->position();
}

// The hero stays put while the animation plays and jumps by the travel at its end. With the hero
// at y 2 and the new room's standing height at 7, the travel is 5, and the hero lands on 7 if
// nothing else moved it meanwhile.
float HeroActorRig::SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop,
                                         Callback callBack, EventCallback eventCallback, float timeScale,
                                         float mixDuration, bool cacheX, bool cacheY, bool die) {
    (void)die;
    boundPos_Start = transform()->position();
    const engine::Vec3 travel = Travel(animationName);
    // Travel is captured by value, so a room change during the animation does not alter the
    // landing. If the rig is gone by then, neither the move nor the callback happens.
    auto onDone = [self = engine::Handle<HeroActorRig>(this), travel, cacheX, cacheY, callBack]() {
        HeroActorRig* rig = self.Get();
        if (!rig) return;
        rig->boundPos_End = rig->boundPos_Start + travel;
        if (HeroMain* hero = rig->heroMain.Get()) {
            // The position is read again here, so the travel is added to where the hero is now,
            // not to where it was at the start.
            engine::Vec3 p = hero->transform()->position();
            if (cacheX) p.x += travel.x;
            if (cacheY) p.y += travel.y;
            hero->transform()->SetPosition(p);
        }
        // Called after the move, so the callback already sees the hero at its new position.
        if (callBack) callBack();
    };
    return SetAnim(trackIndex, animationName, loop, onDone, std::move(eventCallback), timeScale, mixDuration);
}

std::string HeroActorRig::BodySkinName(int skinItemID) {
    DataManager* manager = DataManager::Current();
    // The cast also turns a missing item, or one that is not a skin, into null, which leads to the
    // default name below.
    const auto* skin =
        manager ? dynamic_cast<const SkinItemData*>(manager->GetItemDataByID(static_cast<ItemID>(skinItemID)))
                : nullptr;
    return skin && !skin->NameSkin().empty() ? skin->NameSkin() : "skin/skin_00";
}

std::string HeroActorRig::WeaponSkinName(int weaponCharID) {
    DataManager* manager = DataManager::Current();
    const WeaponBase* w =
        manager ? manager->GetDataByCharID<WeaponBase>(static_cast<CharID>(weaponCharID)) : nullptr;
    return w && !w->SkinWeapon().empty() ? w->SkinWeapon() : "weapon/weapon00_0";
}

std::vector<std::string> HeroActorRig::GetCurrentSkin() const {
    const HeroMain* hero = heroMain.Get();
    if (!hero) return {"skin/skin_00"};
    std::vector<std::string> list{BodySkinName(static_cast<int>(hero->SkinID()))};
    DataManager* manager = DataManager::Current();
    // A weapon skin is added only when the weapon has a template. The default in WeaponSkinName
    // therefore matters here only for a record whose skin name is empty.
    if (manager && manager->GetDataByCharID<WeaponBase>(hero->WeaponID())) {
        list.push_back(WeaponSkinName(static_cast<int>(hero->WeaponID())));
    }
    return list;
}

// Builds the whole list afresh, so it has to be called after the hero's skin or weapon changes for
// the drawing to follow.
void HeroActorRig::RealoadSkin() { SetSkin(GetCurrentSkin()); }
