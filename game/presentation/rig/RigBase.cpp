/*
 * Wraps a skeleton animation with calls to play animations, fade and change skins. SetAnim adapts
 * a callback that takes an event name and passes on to the virtual SetAnimEntry, where derived
 * rigs can add their own event handling. That method hooks the state, records the name for the
 * track and attaches the callbacks to the new entry. Skins are built by ComposeSkin and put on by
 * ApplySkin. Fades share one tween, so a new fade replaces the running one.
 */
#include "game/presentation/rig/RigBase.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/TweenManager.h"

// The tween, track names, current entry and hooked state belong to the original's playback and are
// not copied.
RigBase::RigBase(const RigBase& other)
    : engine::Behaviour(other),
      idleAnimNames(other.idleAnimNames),
      animmation(other.animmation),
      skins(other.skins),
      alpha(other.alpha) {}

// A negative index or a track that was never used gives an empty name. The static string keeps the
// returned reference valid.
const std::string& RigBase::CurrentAnim(int trackIndex) const {
    static const std::string none;
    return trackIndex >= 0 && static_cast<size_t>(trackIndex) < trackNames.size()
               ? trackNames[static_cast<size_t>(trackIndex)]
               : none;
}

void RigBase::Start() { HookState(); }

// Forwards the state's events to AnimationEvent. It is called from Start and before each
// animation, since the state may not exist yet at Start; the pointer comparison keeps one listener
// per state.
void RigBase::HookState() {
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->state() || hookedState == sa->state()) return;
    hookedState = sa->state();
    sa->state()->onEvent +=
        [self = engine::Handle<RigBase>(this)](engine::TrackEntry* e, const engine::Event& evt) {
            if (RigBase* rig = self.Get()) rig->AnimationEvent.Invoke(e, evt);
        };
}

void RigBase::CallSoon(engine::Object* owner, Callback callBack) {
    if (!callBack) return;
    // Next frame, so a chain of missing animations cannot recurse without end.
    engine::Tweens::DelayedCall(0, std::move(callBack), true).SetTarget(owner);
}

float RigBase::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                       EventCallback eventCallback, float timeScale, float mixDuration) {
    EntryEventCallback onEvent;
    if (eventCallback)
        onEvent = [eventCallback](engine::TrackEntry*, const engine::Event& evt) {
            eventCallback(evt.name());
        };
    return SetAnimEntry(trackIndex, animationName, loop, std::move(callBack), std::move(onEvent), timeScale,
                        mixDuration);
}

// Returns the animation's duration, or 0 when nothing could be played. The callback still runs
// then, so a sequence waiting on it is not stuck: at once without a valid skeleton, on the next
// frame when the animation is missing.
float RigBase::SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                            EntryEventCallback eventCallback, float timeScale, float mixDuration) {
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->valid()) {
        if (callBack) callBack();
        return 0;
    }
    HookState();
    if (trackIndex >= 0) {
        // The list grows up to the track used: with one entry, track 2 resizes it to 3 and leaves
        // track 1 empty. The name is stored even if the animation turns out to be missing.
        if (static_cast<size_t>(trackIndex) >= trackNames.size())
            trackNames.resize(static_cast<size_t>(trackIndex) + 1);
        trackNames[static_cast<size_t>(trackIndex)] = animationName;
    }
    engine::TrackEntry* entry = sa->state()->SetAnimation(trackIndex, animationName, loop);
    if (!entry) {
        CallSoon(this, std::move(callBack));
        return 0;
    }
    trackEntry = entry;
    entry->timeScale = timeScale;
    entry->mixDuration = mixDuration;
    entry->onDispose += [self = engine::Handle<RigBase>(this)](engine::TrackEntry* e) {
        // A newer entry may have taken its place by the time the old one is disposed, so the
        // pointer is cleared only if it still refers to this entry.
        if (RigBase* rig = self.Get(); rig && rig->trackEntry == e) rig->trackEntry = nullptr;
    };
    // Completion is raised at the end of each pass, so a looping animation calls the callback
    // repeatedly.
    if (callBack) entry->onComplete += [callBack](engine::TrackEntry*) { callBack(); };
    if (eventCallback) entry->onEvent += std::move(eventCallback);
    return entry->animationDuration();
}

float RigBase::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    if (idleAnimNames.empty()) return SetAnim(trackIndex, "idle", loop, std::move(callBack));
    return SetAnim(trackIndex, *engine::Random::Pick(idleAnimNames), loop, std::move(callBack));
}

float RigBase::SetTimeAnim(int trackIndex, const std::string& animationName, bool loop) {
    SetAnim(trackIndex, animationName, loop, nullptr);
    engine::SkeletonAnimation* sa = Anim();
    engine::TrackEntry* e = sa && sa->state() ? sa->state()->GetCurrent(0) : nullptr;
    return e ? e->trackTime : 0;
}

float RigBase::SkeletonAlpha() const {
    engine::SkeletonAnimation* sa = Anim();
    // Without a skeleton the last value set is reported.
    return sa && sa->skeleton() ? sa->skeleton()->alpha() : alpha;
}

void RigBase::SetSkeletonAlpha(float value) {
    alpha = value;
    if (engine::SkeletonAnimation* sa = Anim(); sa && sa->skeleton()) sa->skeleton()->SetAlpha(value);
}

// Runs from fully hidden to fully shown or the reverse, whatever the alpha was before. The running
// tween is stopped first, as two would write the same alpha in turn, and the start value is set at
// once so that no frame shows the old one.
void RigBase::Fade(bool appear, float timeFade, Callback callback) {
    tween.Kill(false);
    const float from = appear ? 0.0f : 1.0f, to = appear ? 1.0f : 0.0f;
    SetSkeletonAlpha(from);
    tween = engine::Tweens::Float(from, to, timeFade, [self = engine::Handle<RigBase>(this)](float v) {
        if (RigBase* rig = self.Get()) rig->SetSkeletonAlpha(v);
    });
    tween.SetTarget(this);
    if (callback) tween.OnComplete(std::move(callback));
}

bool RigBase::HasAnim(const std::string& animationName) const {
    // The search below matches parts of names, and an empty string is found in any name, so it is
    // refused first.
    if (animationName.empty()) {
        engine::Debug::LogError("animationName cannot be null.");
        return false;
    }
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->valid()) return false;
    for (const auto& a : sa->state()->data().animations)
        if (a->name.find(animationName) != std::string::npos) return true;
    return false;
}

void RigBase::SetOrder(int order) {
    if (engine::SkeletonAnimation* sa = Anim()) sa->sortingOrder = order;
}

// Parts are added in list order. Names that are not found are skipped with a warning, and without
// a valid skeleton the result is an empty skin, never null.
std::shared_ptr<engine::Skin> RigBase::ComposeSkin(const std::string& skinName,
                                                   const std::vector<std::string>& lstSkin) const {
    auto skin = std::make_shared<engine::Skin>(skinName);
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->valid()) return skin;
    const engine::SkeletonData& data = sa->skeleton()->data();
    for (const std::string& n : lstSkin) {
        if (auto part = data.FindSkin(n))
            skin->AddSkin(*part);
        else
            engine::Debug::LogWarning("[SKELETON] " + data.name + ": no skin \"" + n + "\"");
    }
    return skin;
}

void RigBase::ApplySkin(std::shared_ptr<engine::Skin> skin) {
    engine::SkeletonAnimation* sa = Anim();
    if (!sa || !sa->skeleton()) return;
    sa->skeleton()->SetSkin(std::move(skin));
    // The slots still hold attachments from the old skin; resetting them makes the new skin's
    // attachments show.
    sa->skeleton()->SetSlotsToSetupPose();
}

void RigBase::SetSkin(const std::vector<std::string>& lstSkin) { SetSkin("Skin", lstSkin); }

void RigBase::SetSkin(const std::string& skinName, const std::vector<std::string>& lstSkin) {
    // The names are kept even when there is no skeleton to dress.
    skins = lstSkin;
    ApplySkin(ComposeSkin(skinName, lstSkin));
}

void RigBase::CheckPos() {
    if (engine::SkeletonAnimation* sa = Anim(); sa && sa->skeleton()) sa->skeleton()->SetSlotsToSetupPose();
}

// "enemy01", true and "sword" give "enemy01/enemy01_win_sword".
std::string RigBase::GetAnimByEnemyAndWeapon(const std::string& enemyID, bool win,
                                             const std::string& weapon) {
    return enemyID + "/" + enemyID + (win ? "_win" : "_lose") + "_" + weapon;
}

// A fade in progress stops where it is, so the alpha keeps its last value.
void RigBase::OnDisable() { tween.Kill(false); }
