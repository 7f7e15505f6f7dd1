/*
 * Turns requests for hero animations into track calls and, for moves that travel, hands the
 * visible performance to the overlay in rigSp. SetAnimCachePosition records where a bone starts,
 * dresses and shows the overlay and hides the main skeleton. While that runs, MoveOffset reports
 * the distance so far, and OnOverlayDone swaps the skeletons back and adds the distance to the
 * hero's transform. Both ends share boundPos_Start and the axis flags, so the start must be
 * recorded before the overlay animation begins. Skins and idle names come from the hero's look
 * when there is one, otherwise from the rig's own fields.
 */
#include "game/presentation/rig/HeroRig.h"

#include "engine/core/Random.h"
#include "game/data/DataManager.h"
#include "game/data/SkinItemData.h"
#include "game/data/TemplateHooks.h"
#include "game/presentation/effects/EffectAnimSp.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/IHeroLook.h"
#include "game/presentation/sound/SoundAnimSp.h"
#include "game/presentation/sound/SoundManager.h"

namespace {
// The result refers into the list or to the static empty string, so the list must outlive it. When
// Pick yields nothing, the caller gets "" instead of a null.
const std::string& PickOne(const std::vector<std::string>& list) {
    static const std::string none;
    const std::string* one = engine::Random::Pick(list);
    return one ? *one : none;
}

// The weapon templates are play's; it installs how to read them.
std::optional<std::string> WeaponIdle(CharID id) {
    const auto& idle = TemplateHooks::Get().weaponIdle;
    return id != CharID::NONE && idle ? idle(id) : std::nullopt;
}

// Empty for NONE and while no hook is installed, which SkinNames takes as having no weapon layer
// to add.
std::optional<std::string> WeaponSkin(CharID id) {
    const auto& skin = TemplateHooks::Get().weaponSkin;
    return id != CharID::NONE && skin ? skin(id) : std::nullopt;
}
}  // namespace

void HeroRig::Start() {
    RigBase::Start();
    // Exactly one of the two skeletons should show at rest: the overlay starts hidden until
    // SetAnimCachePosition needs it.
    if (RigBase* overlay = rigSp.Get()) overlay->SetSkeletonAlpha(0);
    SetSkeletonAlpha(1);
    if (!effectAnimSp) effectAnimSp = gameObject()->GetComponent<EffectAnimSp>();
    // An effect component that already has its own skeleton keeps it; this rig's skeleton only
    // fills the gap.
    if (EffectAnimSp* fx = effectAnimSp.Get(); fx && !fx->skeAnim) fx->skeAnim = animmation;
}

// Null when there is no hero or the component does not implement IHeroLook; AnimIdle and SkinNames
// then fall back to weaponID and skinID.
const IHeroLook* HeroRig::Look() const { return dynamic_cast<const IHeroLook*>(heroMain.Get()); }

engine::Transform* HeroRig::HeroTransform() const {
    // The rig sits on a child of the hero object (CastRigs), or on the hero itself.
    if (engine::Component* hero = heroMain.Get()) return hero->transform();
    return transform()->parent() ? transform()->parent() : transform();
}

// NONE and WEAPON00_0 draw from idleAnimNames, as does a weapon whose template names no idle. That
// draw is random, so two calls in a row may return different names.
std::string HeroRig::AnimIdle() const {
    const IHeroLook* look = Look();
    CharID weapon = look ? look->HeroWeaponID() : weaponID;
    if (weapon != CharID::NONE && weapon != CharID::WEAPON00_0)
        if (auto idle = WeaponIdle(weapon)) return *idle;
    return PickOne(idleAnimNames);
}

// The body comes first and the weapon second, because skins are composed in order. The weapon test
// is whether the template gives a value at all: NONE yields just the body, while a template giving
// "" still adds a second name, "weapon/weapon00_0".
std::vector<std::string> HeroRig::SkinNames() const {
    const IHeroLook* look = Look();
    ItemID skin = look ? look->HeroSkinID() : skinID;
    CharID weapon = look ? look->HeroWeaponID() : weaponID;
    std::vector<std::string> names{BodySkinName(skin)};
    if (WeaponSkin(weapon)) names.push_back(WeaponSkinName(weapon));
    return names;
}

// No data manager, an unknown id, a record of another type and an empty name all end in the
// default skin.
std::string HeroRig::BodySkinName(ItemID skin) {
    DataManager* dm = DataManager::Current();
    const auto* item = dm ? dynamic_cast<const SkinItemData*>(dm->GetItemDataByID(skin)) : nullptr;
    return item && !item->NameSkin().empty() ? item->NameSkin() : "skin/skin_00";
}

std::string HeroRig::WeaponSkinName(CharID weapon) {
    const auto skin = WeaponSkin(weapon);
    return skin && !skin->empty() ? *skin : "weapon/weapon00_0";
}

// Composes the skin without applying it; RealoadSkin applies one built from the same names.
std::shared_ptr<engine::Skin> HeroRig::GetCurrentSkin() const { return ComposeSkin("Coppy", SkinNames()); }

void HeroRig::RealoadSkin() { SetSkin("Coppy", SkinNames()); }

float HeroRig::SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                            EntryEventCallback eventCallback, float timeScale, float mixDuration) {
    // Wraps the caller's callback so that animation events also trigger the rig's sounds and
    // effects, which run first. The handle is resolved at each event, so the lambda does not rely
    // on the rig outliving the animation.
    auto onEvent = [self = engine::Handle<HeroRig>(this), eventCallback](engine::TrackEntry* e,
                                                                         const engine::Event& evt) {
        if (HeroRig* rig = self.Get()) rig->HalderEventAttack(evt);
        if (eventCallback) eventCallback(e, evt);
    };
    return RigBase::SetAnimEntry(trackIndex, animationName, loop, std::move(callBack), onEvent, timeScale,
                                 mixDuration);
}

void HeroRig::SetOrder(int order) {
    RigBase::SetOrder(order);
    if (RigBase* overlay = rigSp.Get()) overlay->SetOrder(order + 1);
}

// The sound table and the effect component are independent: either may be absent, and an event
// with no matching sound still spawns its effect.
void HeroRig::HalderEventAttack(const engine::Event& evt) {
    const GameSound* sound = nullptr;
    if (SoundAnimSp* table = soundAnimSp.Get()) sound = table->GetSound(evt);
    if (EffectAnimSp* fx = effectAnimSp.Get()) fx->SpawnEffect(evt);
    if (sound && sound->AudioClip())
        if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound(sound->AudioClip(), sound->Volume());
}

float HeroRig::Play(const std::string& animName, int trackIndex, bool loop, Callback callBack) {
    return SetAnim(trackIndex, animName, loop, std::move(callBack));
}

float HeroRig::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    return Play(AnimIdle(), trackIndex, loop, std::move(callBack));
}
float HeroRig::DOAnimRun(int trackIndex, bool loop) { return Play(animRun, trackIndex, loop, nullptr); }
float HeroRig::DoAnimSelectionStart(int t, bool l, Callback cb) {
    return Play(animSelect_Drop, t, l, std::move(cb));
}
float HeroRig::DOAnimSelection(int t, bool l, Callback cb) { return Play(animSelect, t, l, std::move(cb)); }
float HeroRig::DoAnimSelectionEnd(int t, bool l, Callback cb) {
    return Play(animSelect_End, t, l, std::move(cb));
}
float HeroRig::DOAnimGetItemWeapon(int t, bool l, Callback cb) {
    return Play(animGetItemWeapon, t, l, std::move(cb));
}
float HeroRig::DOAnimGetItem(int t, bool l, Callback cb) { return Play(animGetItem, t, l, std::move(cb)); }
float HeroRig::DOAnimSavePrencess(int t, bool l, Callback cb) {
    return Play(animSavePrincess, t, l, std::move(cb));
}
float HeroRig::DOAnimPower(int t, bool l, Callback cb) { return Play(animPower, t, l, std::move(cb)); }
float HeroRig::DOAnimGetDame(int t, bool l, Callback cb) { return Play(animGetDame, t, l, std::move(cb)); }
float HeroRig::DOAnimWin(int t, bool l, Callback cb) {
    return Play(PickOne(lstAnimWin), t, l, std::move(cb));
}
float HeroRig::DOAnimLoser(int t, bool l, Callback cb) {
    return Play(PickOne(lstAnimLoser), t, l, std::move(cb));
}
float HeroRig::DOAnimAnimNOR_NOR_RIGHT(int t, bool l, Callback cb) {
    return Play(animNOR_NOR_RIGHT, t, l, std::move(cb));
}
float HeroRig::DOAnimAnimNOR_NOR_LEFT(int t, bool l, Callback cb) {
    return Play(animNOR_NOR_LEFT, t, l, std::move(cb));
}

// Tracks height alone (cacheX false, cacheY true), so the left leg bone is measured. The typed
// EntryEventCallback{} picks the overload; a bare {} would fit both and be ambiguous.
float HeroRig::DOAnimAnimNOR_NOR_TOP(int t, bool l, Callback cb) {
    return SetAnimCachePosition(t, animNOR_NOR_TOP, l, std::move(cb), EntryEventCallback{}, 1, 0, false, true,
                                false);
}

float HeroRig::DOAnimAnimNOR_NOR_BOT(int t, bool l, Callback cb) {
    return SetAnimCachePosition(t, animNOR_NOR_BOT, l, std::move(cb), EntryEventCallback{}, 1, 0, false, true,
                                false);
}

// The callback goes to the fade, not to the animation, which gets none. The fade lasts as long as
// the value SetAnim returned, so both span the same time.
float HeroRig::DOAnimTeleBefor(int t, bool l, Callback cb) {
    float d = SetAnim(t, teleBefor, l, nullptr);
    if (ParticleBurst* blink = blinkEffect.Get()) blink->Play();
    Fade(false, d, std::move(cb));
    return d;
}

float HeroRig::DOAnimTeleAfter(int t, bool l, Callback cb) {
    if (ParticleBurst* blink = blinkEffect.Get()) blink->Play();
    float d = SetAnim(t, teleAfter, l, nullptr);
    Fade(true, d, std::move(cb));
    return d;
}

// A purely vertical move follows the left leg, any other the hip. Start, progress and end must
// pass the same flags, or positions of two different bones would be subtracted. Without a bone the
// hero's own position stands in, so a hero that stays put measures zero distance.
engine::Vec3 HeroRig::TrackedBonePosition(bool cacheX, bool cacheY) {
    engine::BoneFollower* bone = (!cacheX && cacheY) ? boneLegL.Get() : boneHipX.Get();
    if (!bone) return HeroTransform()->position();
    bone->UpdatePosition();
    return bone->transform()->position();
}

float HeroRig::SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop,
                                    Callback callBack, EntryEventCallback eventCallback, float timeScale,
                                    float mixDuration, bool cacheX, bool cacheY, bool die) {
    RigBase* overlay = rigSp.Get();
    // Without an overlay the animation plays on the main skeleton and the hero is not moved; the
    // axis flags and die are ignored. SetAnimEntry adds the sound and effect handling itself here.
    if (!overlay)
        return SetAnimEntry(trackIndex, animationName, loop, std::move(callBack), std::move(eventCallback),
                            timeScale, mixDuration);
    // The overlay may still hold the last frame of its previous move: pose it before measuring.
    if (engine::SkeletonAnimation* sa = overlay->Anim()) sa->Tick(0);
    boundPos_Start = TrackedBonePosition(cacheX, cacheY);
    overlayMoving = cacheX || cacheY;
    movingX = cacheX;
    movingY = cacheY;
    // Dressed anew for each move, so the overlay matches the weapon and skin the hero has now.
    overlay->SetSkin("Coppy", SkinNames());
    overlay->SetSkeletonAlpha(1);
    SetSkeletonAlpha(0);
    // The hidden main skeleton is already put in its closing pose, losing or idle, so that is what
    // shows when OnOverlayDone reveals it.
    if (die)
        DOAnimLoser(0, false, nullptr);
    else
        DOAnimIdle(0, true, nullptr);
    auto self = engine::Handle<HeroRig>(this);
    auto onEvent = [self, eventCallback](engine::TrackEntry* e, const engine::Event& evt) {
        if (HeroRig* rig = self.Get()) rig->HalderEventAttack(evt);
        if (eventCallback) eventCallback(e, evt);
    };
    auto onDone = [self, cacheX, cacheY, callBack]() {
        if (HeroRig* rig = self.Get()) rig->OnOverlayDone(cacheX, cacheY, callBack);
    };
    // The qualified call bypasses any override on the overlay. onEvent already runs this rig's
    // HalderEventAttack, so an overriding overlay would otherwise handle the event a second time.
    return overlay->RigBase::SetAnimEntry(trackIndex, animationName, loop, onDone, onEvent, timeScale,
                                          mixDuration);
}

float HeroRig::SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop,
                                    Callback callBack, EventCallback eventCallback, float timeScale,
                                    float mixDuration, bool cacheX, bool cacheY, bool die) {
    EntryEventCallback onEvent;
    // An absent callback must stay an empty function: a wrapper around it would pass the later
    // null checks and then throw when called.
    if (eventCallback)
        onEvent = [eventCallback](engine::TrackEntry*, const engine::Event& evt) {
            eventCallback(evt.name());
        };
    return SetAnimCachePosition(trackIndex, animationName, loop, std::move(callBack), std::move(onEvent),
                                timeScale, mixDuration, cacheX, cacheY, die);
}

engine::Vec3 HeroRig::MoveOffset() {
    if (!overlayMoving) return {};
    const engine::Vec3 d = TrackedBonePosition(movingX, movingY) - boundPos_Start;
    return {movingX ? d.x : 0, movingY ? d.y : 0, 0};
}

void HeroRig::OnOverlayDone(bool cacheX, bool cacheY, const Callback& callBack) {
    // Measured before the overlay goes back to idle, since that would pull the bone away from
    // where the move ended.
    boundPos_End = TrackedBonePosition(cacheX, cacheY);
    overlayMoving = false;
    if (RigBase* overlay = rigSp.Get()) {
        overlay->SetSkeletonAlpha(0);
        overlay->RigBase::SetAnim(0, AnimIdle(), true, nullptr);
    }
    SetSkeletonAlpha(1);
    engine::Transform* hero = HeroTransform();
    engine::Vec3 p = hero->position();
    // Adds the distance instead of copying the bone's position, which keeps the bone's own offset
    // from the hero out of the result. A start of 2, an end of 5 and a hero at x 1 give x 4.
    if (cacheX) p.x += boundPos_End.x - boundPos_Start.x;
    if (cacheY) p.y += boundPos_End.y - boundPos_Start.y;
    hero->SetPosition(p);
    // Runs last, so the caller sees the hero at the new place, and a move started from here is not
    // undone by the steps above.
    if (callBack) callBack();
}
