/*
 * Plays named animations as timers and fades as alpha tweens. SetAnim stores the name on a track,
 * takes a length from NominalDuration and lets ScheduleLoop arm a delayed call that runs the
 * callback and, for loops, arms the next one. Fade drives SetAlpha, which passes the value to the
 * tinted sprites. The timer and fade lambdas hold a Handle to the rig, so they do nothing once it
 * is gone.
 */
#include "game/actors/ActorRig.h"

#include <algorithm>
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/PlayArt.h"

ActorRig::ActorRig(const ActorRig& other)
    : engine::Behaviour(other),
      idleAnimNames(other.idleAnimNames),
      tinted(other.tinted),
      skins(other.skins),
      alpha(other.alpha) {}

float ActorRig::NominalDuration(const std::string& name) {
    struct Entry {
        const char* word;
        float seconds;
    };
    // The first word found wins, so the longer forms come first: a name with "_win_" gets 0.9, one
    // with just "win" 1.0.
    static const Entry table[] = {{"_win_", 0.9f}, {"_lose_", 0.9f},   {"idle", 1.2f},   {"run", 0.5f},
                                  {"tele", 0.35f}, {"NOR_NOR", 0.45f}, {"select", 0.3f}, {"win", 1.0f},
                                  {"lose", 1.0f},  {"unlock", 0.8f},   {"happy", 1.0f},  {"key", 0.8f}};
    for (const Entry& e : table) {
        if (name.find(e.word) != std::string::npos) return e.seconds;
    }
    return 0.5f;
}

ActorRig::Track& ActorRig::TrackAt(int trackIndex) {
    const size_t i = static_cast<size_t>(std::max(0, trackIndex));
    // Growing the vector can move the tracks, so a reference from an earlier call must not be kept
    // across this.
    if (tracks.size() <= i) tracks.resize(i + 1);
    return tracks[i];
}

const std::string& ActorRig::CurrentAnim(int trackIndex) const {
    static const std::string none;
    const size_t i = static_cast<size_t>(std::max(0, trackIndex));
    return i < tracks.size() ? tracks[i].name : none;
}

void ActorRig::ScheduleLoop(int trackIndex, float duration, bool loop, Callback callBack) {
    Track& track = TrackAt(trackIndex);
    // A single run without a callback has nothing to report and needs no timer.
    if (!callBack && !loop) return;
    track.timer = engine::Tweens::DelayedCall(
        duration, [self = engine::Handle<ActorRig>(this), trackIndex, duration, loop, callBack]() {
            ActorRig* rig = self.Get();
            if (!rig) return;
            // The next loop is armed first so a callback that replaces the animation wins.
            if (loop) rig->ScheduleLoop(trackIndex, duration, true, callBack);
            if (callBack) callBack();
        });
    track.timer.SetTarget(this);
}

float ActorRig::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                        EventCallback eventCallback, float timeScale, float mixDuration) {
    (void)eventCallback;
    (void)mixDuration;
    Track& track = TrackAt(trackIndex);
    // Otherwise the old animation's loop would go on beside the new one.
    track.timer.Kill(false);
    track.name = animationName;
    // "run" at timeScale 2 lasts 0.5 / 2 = 0.25 seconds; zero or negative scales count as 1.
    const float duration = NominalDuration(animationName) / (timeScale > 0 ? timeScale : 1.0f);
    ScheduleLoop(trackIndex, duration, loop, std::move(callBack));
    return duration;
}

float ActorRig::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    static const std::string fallback = "idle";
    const std::string& name = idleAnimNames.empty() ? fallback : idleAnimNames.front();
    return SetAnim(trackIndex, name, loop, std::move(callBack));
}

void ActorRig::SetAlpha(float value) {
    alpha = value;
    for (const auto& handle : tinted) {
        if (engine::SpriteRenderer* sprite = handle.Get()) sprite->SetAlpha(value);
    }
}

void ActorRig::Fade(bool appear, float timeFade, Callback callback) {
    fadeTween.Kill(false);
    const float from = appear ? 0.0f : 1.0f, to = appear ? 1.0f : 0.0f;
    // Starts from a full end, not the current alpha: fading out a half-transparent rig first jumps
    // to 1.
    SetAlpha(from);
    fadeTween = engine::Tweens::Float(from, to, timeFade, [self = engine::Handle<ActorRig>(this)](float v) {
        if (ActorRig* rig = self.Get()) rig->SetAlpha(v);
    });
    fadeTween.SetTarget(this).OnComplete(std::move(callback));
}

void ActorRig::SetSkin(const std::vector<std::string>& lstSkin) {
    // Stored first so that ApplySkins can read them from the rig.
    skins = lstSkin;
    PlayArt::ApplySkins(*this);
}

// Any non-empty name is accepted, since NominalDuration has a length for each.
bool ActorRig::HasAnim(const std::string& animationName) const { return !animationName.empty(); }

void ActorRig::SetOrder(int order) {
    for (const auto& handle : tinted) {
        if (engine::SpriteRenderer* sprite = handle.Get()) sprite->sortingOrder = order;
    }
}

void ActorRig::OnDisable() {
    fadeTween.Kill(false);
    // A looping timer would otherwise keep arming itself on a disabled rig. Track names stay, so
    // CurrentAnim still returns the last one.
    for (Track& track : tracks) track.timer.Kill(false);
}

void ActorRig::OnDestroy() { OnDisable(); }
