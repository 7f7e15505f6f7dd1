/*
 * Gives a tweened motion its timing, its running tween and a common way to stop it, while
 * subclasses supply the start state and the motion itself. UIAnimation plays these as a group and
 * orders them by TotalDuration.
 */
#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// One tweened property of a show or hide motion.
class UITransition : public engine::Behaviour {
  public:
    float delay = 0;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    engine::TweenHandle Tween;

    UITransition() = default;
    // Tween is left out of the copy, so stopping the copy cannot kill the original's running
    // tween.
    UITransition(const UITransition& other)
        : engine::Behaviour(other), delay(other.delay), duration(other.duration), ease(other.ease) {}

    float Duration() const { return duration; }
    float Delay() const { return delay; }
    engine::Ease Ease() const { return ease; }
    float TotalDuration() const { return delay + duration; }

    void Stop() { Tween.Kill(false); }
    virtual void ResetState() = 0;
    virtual void DoTransition(std::function<void()> onCompleted) = 0;

    void OnDisable() override { Stop(); }
};
