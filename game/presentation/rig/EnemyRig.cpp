/*
 * Dresses an enemy skeleton with an extra weapon skin and turns its animation events into sounds
 * and effects. Start readies the effect component and adds the weapon. After that, SetAnimEntry
 * puts its own handler in front of the caller's, so HalderEventAttack runs first and the caller's
 * callback second.
 */
#include "game/presentation/rig/EnemyRig.h"

#include "engine/log/Debug.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/presentation/effects/EffectAnimSp.h"
#include "game/presentation/sound/SoundAnimSp.h"
#include "game/presentation/sound/SoundManager.h"

void EnemyRig::Start() {
    RigBase::Start();
    // An effect component that is already assigned wins; the lookup on the game object is only a
    // fallback.
    if (!effectAnimSp) effectAnimSp = gameObject()->GetComponent<EffectAnimSp>();
    if (EffectAnimSp* fx = effectAnimSp.Get()) fx->skeAnim = animmation;
    if (!skinWeapon.empty() && skinWeapon != "default") AddSkin(skinWeapon);
}

void EnemyRig::AddSkin(const std::string& skinAdd) {
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->valid()) return;
    auto part = sa->skeleton()->data().FindSkin(skinAdd);
    if (!part) {
        engine::Debug::LogWarning("[SKELETON] " + sa->skeleton()->data().name + ": no skin \"" + skinAdd +
                                  "\"");
        return;
    }
    // The parts are collected in a fresh skin, so neither the skin now worn nor the one in the
    // skeleton data is altered. The current skin goes in first and the added part second, under
    // the current skin's name, or "Skin" when none is worn.
    auto skin =
        std::make_shared<engine::Skin>(sa->skeleton()->skin() ? sa->skeleton()->skin()->name : "Skin");
    if (const engine::Skin* current = sa->skeleton()->skin()) skin->AddSkin(*current);
    skin->AddSkin(*part);
    ApplySkin(skin);
}

float EnemyRig::SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                             EntryEventCallback eventCallback, float timeScale, float mixDuration) {
    // The lambda holds a handle, not a raw pointer, so an event arriving after the rig is gone
    // skips the rig's part.
    auto onEvent = [self = engine::Handle<EnemyRig>(this), eventCallback](engine::TrackEntry* e,
                                                                          const engine::Event& evt) {
        if (EnemyRig* rig = self.Get()) rig->HalderEventAttack(evt);
        if (eventCallback) eventCallback(e, evt);
    };
    return RigBase::SetAnimEntry(trackIndex, animationName, loop, std::move(callBack), onEvent, timeScale,
                                 mixDuration);
}

void EnemyRig::HalderEventAttack(const engine::Event& evt) {
    const GameSound* sound = nullptr;
    if (SoundAnimSp* table = soundAnimSp.Get()) sound = table->GetSound(evt);
    if (EffectAnimSp* fx = effectAnimSp.Get()) fx->SpawnEffect(evt);
    if (sound && sound->AudioClip())
        if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound(sound->AudioClip(), sound->Volume());
}
