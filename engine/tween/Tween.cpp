/*
 * Moves one tween through its delay, its loops and its end. Advance uses up the delay, captures
 * start values once through StartIfNeeded, then applies each loop it crosses and fires callbacks;
 * Complete and Kill take shorter routes to the end. Callbacks may kill the tween, so killed is
 * read again before further work.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Guarded.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void Tween::Fire(const std::function<void()>& fn, const char* what) {
    if (fn) Guarded("[Tween] exception in ", what, fn);
}

void Tween::StartIfNeeded() {
    if (started) return;
    started = true;
    Capture();
    Fire(onStart, "OnStart");
}

void Tween::ApplyTime(float loopTime, bool backwards) {
    float t = duration > 0 ? loopTime / duration : 1.0f;
    if (backwards) t = 1.0f - t;
    ApplyEased(EvaluateEase(ease, t, overshoot));
}

void Tween::ApplyLoop(float loopPosition, int loopIndex) {
    // Odd loops run backwards, so a Yoyo tween of two loops ends at its start value.
    bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    ApplyTime(loopPosition, backwards);
}

void Tween::Finish(bool fireStep) {
    complete = true;
    Fire(onUpdate, "OnUpdate");
    if (fireStep) Fire(onStepComplete, "OnStepComplete");
    Fire(onComplete, "OnComplete");
    if (autoKill) Kill(false);
}

void Tween::Advance(float dt) {
    if (!playing || complete || killed) return;
    if (delayLeft < 0) delayLeft = delay;
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > 0) return;
        // Carries the rest of the step into the tween: 0.1 s of delay left and a step of 0.25 s
        // leave 0.15 s to play.
        dt = -delayLeft;
        delayLeft = 0;
    }
    StartIfNeeded();
    if (killed) return;
    if (duration <= 0) {
        completedLoops = loops < 0 ? 1 : loops;
        ApplyLoop(duration, completedLoops - 1);
        Finish(true);
        return;
    }
    position += dt;
    // A long step can cross several loops: with duration 1, three loops and position 2.5, two
    // loops end here and 0.5 remains for the third.
    while (position >= duration) {
        if (loops >= 0 && completedLoops + 1 >= loops) {
            position = duration;
            ApplyLoop(duration, completedLoops);
            ++completedLoops;
            Finish(true);
            return;
        }
        ApplyLoop(duration, completedLoops);
        position -= duration;
        ++completedLoops;
        // Shifts the range only after the finished loop's end value was applied.
        if (loopType == LoopType::Incremental) OnIncrement();
        Fire(onStepComplete, "OnStepComplete");
        if (killed || complete) return;
    }
    ApplyLoop(position, completedLoops);
    Fire(onUpdate, "OnUpdate");
}

void Tween::GotoElapsed(float totalTime) {
    // Used by sequences: move forward from the current state to the given overall time.
    float current =
        (delayLeft < 0 ? 0 : delay - delayLeft) + position + duration * static_cast<float>(completedLoops);
    if (totalTime > current) Advance(totalTime - current);
}

void Tween::Complete() {
    if (complete || killed || loops < 0) return;
    if (delayLeft < 0) delayLeft = 0;
    StartIfNeeded();
    if (killed) return;
    completedLoops = loops - 1;
    position = duration;
    ApplyLoop(duration, completedLoops);
    completedLoops = loops;
    Finish(false);
}

void Tween::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete) {
        if (loops < 0) {
            StartIfNeeded();
            ApplyLoop(duration, completedLoops);
            complete = true;
            Fire(onComplete, "OnComplete");
        } else {
            // Keeps Finish from killing the tween inside Complete, so the kill happens once,
            // below.
            bool keep = autoKill;
            autoKill = false;
            Complete();
            autoKill = keep;
        }
    }
    if (killed) return;
    // Set before onKill, so a Kill from that callback returns at once.
    killed = true;
    Fire(onKill, "OnKill");
    TweenManager::NotifyKilled(this);
}

}  // namespace engine
