#pragma once
#include "engine/skeleton/Delegate.h"

namespace engine {

class Animation;
class Event;

// One animation playing (or queued) on a track. Owned by its AnimationState and freed right after its
// Dispose notification: never keep a pointer to one past that.
class TrackEntry {
  public:
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    float mixDuration = 0;  // cross-fade from the entry it replaced
    float mixTime = 0;
    float delay = 0;  // queued entries: track time of the previous entry at which this one starts
    float trackTime = 0;
    float trackLast = -1;  // track time at the last apply; -1 before the first
    float alpha = 1;

    TrackEntry* mixingFrom = nullptr;
    TrackEntry* next = nullptr;

    // Notified first, before the state's own listeners.
    Delegate<TrackEntry*> onStart, onInterrupt, onEnd, onComplete, onDispose;
    Delegate<TrackEntry*, const Event&> onEvent;

    float animationDuration() const;
    // Time within the animation: wraps when looping, holds the last frame otherwise.
    float AnimationTime() const;
    bool isComplete() const;
    bool disposed() const { return isDisposed; }

  private:
    friend class AnimationState;
    bool isDisposed = false;
};

}  // namespace engine
