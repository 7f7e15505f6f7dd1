#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;

// A reference to a tween that yields null once the tween is killed. The chaining setters do nothing on
// a dead handle, so `t.SetEase(...).OnComplete(...)` is always safe.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(uint32_t i, uint32_t g) : index(i), generation(g) {}

    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;

    TweenHandle& SetEase(Ease ease, float overshoot = 1.70158f);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(bool realTime);
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnStepComplete(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

    bool operator==(const TweenHandle&) const = default;

  private:
    uint32_t index = 0;
    uint32_t generation = 0;
};

// One animated value over time. Concrete tweens capture their start values when they start (after the
// delay) and apply an eased fraction.
class Tween {
  public:
    virtual ~Tween() = default;

    float duration = 0;
    Ease ease = Ease::Unset;
    float overshoot = 1.70158f;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoKill = true;
    bool relative = false;
    ObjectId target;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool IsComplete() const { return complete; }
    bool IsStarted() const { return started; }
    bool IsKilled() const { return killed; }
    bool IsPlaying() const { return playing && !complete && !killed; }
    int CompletedLoops() const { return completedLoops; }
    float Elapsed() const { return position; }

    void Kill(bool completeFirst = false);
    void Complete();
    void Pause() { playing = false; }
    void Play() { playing = true; }

    // Advances by dt seconds; called by the manager or by an owning sequence.
    void Advance(float dt);
    // Jumps to a time within the whole tween (loops included), firing callbacks on the way.
    void GotoElapsed(float totalTime);
    float TotalDuration() const { return loops < 0 ? -1 : delay + duration * static_cast<float>(loops); }

  protected:
    virtual void Capture() {}
    virtual void ApplyEased(float /*easedFraction*/) {}
    virtual void OnIncrement() {}
    // Sequences apply raw time to their children instead of an eased fraction.
    virtual void ApplyTime(float loopTime, bool backwards);

    bool started = false;
    bool complete = false;
    bool killed = false;
    bool playing = true;
    float delayLeft = -1;  // -1: not yet armed
    float position = 0;
    int completedLoops = 0;

  private:
    friend class TweenManager;
    void StartIfNeeded();
    void ApplyLoop(float loopPosition, int loopIndex);
    void Finish(bool fireStep);
    void Fire(const std::function<void()>& fn, const char* what);
    uint32_t slotIndex = 0;
};

}  // namespace engine
