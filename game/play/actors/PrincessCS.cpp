/*
 * Plays the princess's animations and settles the hero's visit to her. A visit answers its
 * callback with true when she is or becomes free, and with false when the requirement is not met.
 * Each rig use is guarded, so the quest also works without a rig.
 */
#include "game/play/actors/PrincessCS.h"

#include "engine/tween/TweenManager.h"

// The tween is left out, so a copy does not share the source's pending return to idle.
PrincessCS::PrincessCS(const PrincessCS& other)
    : CharQuest(other),
      rigbase(other.rigbase),
      animIdle(other.animIdle),
      animUnLock(other.animUnLock),
      animHappy(other.animHappy),
      animKey(other.animKey) {}

void PrincessCS::Show(::Room* roomValue, int powerValue) {
    CharQuest::Show(roomValue, powerValue);
    if (RigBase* rig = rigbase.Get()) rig->SetAnim(0, animIdle, true, nullptr);
}

void PrincessCS::SetComplete() {
    CharQuest::SetComplete();
    if (RigBase* rig = rigbase.Get()) rig->SetAnim(0, animHappy, true, nullptr);
}

void PrincessCS::ActionCharQuest(HeroMain* hero, std::function<void(bool)> callback) {
    RigBase* rig = rigbase.Get();
    // Freed once is freed: a second visit takes no second key.
    if (IsComplete) {
        if (callback) callback(true);
        return;
    }
    // The callbacks below may run after she is destroyed, so they hold a handle instead of this;
    // the hero's callback is answered even then.
    engine::Handle<PrincessCS> self(this);
    if (TakeRequirement(hero)) {
        auto freed = [self, callback]() {
            if (PrincessCS* p = self.Get()) {
                if (RigBase* r = p->rigbase.Get()) r->SetAnim(0, p->animHappy, true, nullptr);
                p->IsComplete = true;
            }
            if (callback) callback(true);
        };
        // With no animation to wait for, she is freed at once.
        if (!rig) return freed();
        // Only the first end of the unlock animation frees her; the happy loop replaces it.
        rig->SetAnim(0, animUnLock, false, freed);
        return;
    }
    if (rig) rig->SetAnim(0, animKey, true, nullptr);
    // A repeated refusal restarts the three seconds instead of letting the earlier timer cut the
    // key animation short.
    tween.Kill(false);
    tween = engine::Tweens::DelayedCall(
        3.0f,
        [self]() {
            PrincessCS* p = self.Get();
            if (RigBase* r = p ? p->rigbase.Get() : nullptr) r->SetAnim(0, p->animIdle, true, nullptr);
        },
        true);
    tween.SetTarget(this);
    // The refusal is answered immediately, not after the key animation.
    if (callback) callback(false);
}

void PrincessCS::OnDisable() { tween.Kill(false); }
