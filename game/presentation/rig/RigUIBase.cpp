/*
 * Plays animations on a canvas skeleton and changes its skin and slot colours. SetAnim hooks the
 * skeleton's completion event before playing, and that hook runs whatever evtComplate holds at the
 * time, once. Stop, OnDisable and OnDestroy clear evtComplate, so a pending callback does not
 * outlive them.
 */
#include "game/presentation/rig/RigUIBase.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/presentation/rig/CanvasAnimation.h"

// The hook and the pending callback are left out: a copy starts unhooked and subscribes for
// itself.
RigUIBase::RigUIBase(const RigUIBase& other)
    : engine::Behaviour(other),
      animmation(other.animmation),
      animIdle(other.animIdle),
      ignoreSlots(other.ignoreSlots),
      lstSlotWeapon(other.lstSlotWeapon),
      skins(other.skins) {}

void RigUIBase::Start() { HookState(); }

void RigUIBase::HookState() {
    engine::SkeletonGraphic* g = AnimSke();
    // Remembering the hooked state keeps repeated SetAnim calls from subscribing twice, while a
    // replaced state gets a new hook.
    if (!g || !g->state() || hookedState == g->state()) return;
    hookedState = g->state();
    g->state()->onComplete += [self = engine::Handle<RigUIBase>(this)](engine::TrackEntry*) {
        RigUIBase* rig = self.Get();
        if (!rig || !rig->evtComplate) return;
        // Moved out and cleared before the call, so the callback can store a new evtComplate
        // without it being wiped afterwards.
        Callback once = std::move(rig->evtComplate);
        rig->evtComplate = nullptr;
        once();
    };
}

float RigUIBase::SetAnim(int, const std::string& animationName, bool loop, Callback callBack) {
    engine::SkeletonGraphic* g = AnimSke();
    if (g && g->valid()) HookState();
    return PlayCanvasAnimation(g, this, animationName, loop, std::move(callBack));
}

float RigUIBase::AnimIdle(int trackIndex, bool loop, Callback callBack) {
    return SetAnim(trackIndex, animIdle, loop, std::move(callBack));
}

void RigUIBase::AddSkin(const std::string& skinAdd) {
    engine::SkeletonGraphic* g = AnimSke();
    if (!g || !g->valid()) return;
    if (g->skeleton()->SetSkin(skinAdd)) g->skeleton()->SetSlotsToSetupPose();
}

void RigUIBase::SetSkin(const std::string& skinName, const std::vector<std::string>& lstSkin) {
    engine::SkeletonGraphic* g = AnimSke();
    // Stored before the validity check, so Skins() reports the requested list even when the
    // skeleton cannot show it yet.
    skins = lstSkin;
    if (!g || !g->valid()) return;
    auto skin = std::make_shared<engine::Skin>(skinName);
    for (const std::string& n : lstSkin)
        if (auto part = g->skeleton()->data().FindSkin(n)) skin->AddSkin(*part);
    g->skeleton()->SetSkin(skin);
    g->skeleton()->SetSlotsToSetupPose();
}

void RigUIBase::Stop() {
    // Cleared before the tracks, so nothing raised by clearing them can reach the old callback.
    evtComplate = nullptr;
    if (engine::SkeletonGraphic* g = AnimSke(); g && g->state()) g->state()->ClearTracks();
}

void RigUIBase::SetSkinByColor(engine::Color color) {
    engine::SkeletonGraphic* g = AnimSke();
    if (!g || !g->valid()) return;
    auto listed = [](const std::vector<std::string>& list, const std::string& n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    for (engine::Slot& slot : g->skeleton()->slots()) {
        const std::string& slotName = slot.data->name;
        // Ignoring is tested first: a slot in both lists keeps its colour, as does one with "eff"
        // anywhere in its name, such as "leg_eff2".
        if (listed(ignoreSlots, slotName) || slotName.find("eff") != std::string::npos) {
            engine::Debug::Log("Ignore " + slotName);
            continue;
        }
        slot.color = listed(lstSlotWeapon, slotName) ? engine::Color(0, 0, 1, 1) : color;
    }
}

void RigUIBase::OnDisable() { evtComplate = nullptr; }
void RigUIBase::OnDestroy() { evtComplate = nullptr; }
