#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Delegate.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class Animation;
class Event;
class Skeleton;
class SkeletonData;

// Plays animations on numbered tracks (higher tracks pose over lower ones). Each frame: Update(dt), then
// Apply(skeleton), then the skeleton's UpdateWorldTransform. Notifications go first to the entry's
// listeners, then to the state's. Complete: the end of every loop (at most once per apply), or once when
// a non-looping entry reaches its end (it then holds its last frame). Timeline events fire when their
// time lies in (last, now]; on a loop wrap the tail events come first, then Complete, then the head.
class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> skeletonData);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float timeScale = 1;

    Delegate<TrackEntry*> onStart, onInterrupt, onEnd, onComplete, onDispose;
    Delegate<TrackEntry*, const Event&> onEvent;

    void Update(float delta);
    // Resets the skeleton to its set-up pose, poses every track and delivers the notifications.
    void Apply(Skeleton& skeleton);
    // Apply without delivering, so the caller can update world transforms first; then DrainEvents.
    void ApplyPose(Skeleton& skeleton);
    void DrainEvents();

    // Replaces the track's entry (and drops what was queued after it). An unknown name logs and
    // yields nullptr.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    // Queues after the track's last entry; delay <= 0 means "when the last entry ends" plus delay.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks.size()); }
    const SkeletonData& data() const { return *dataRef; }

  private:
    enum class Kind { START, INTERRUPT, END, COMPLETE, DISPOSE, EVENT };
    struct Queued {
        Kind kind;
        TrackEntry* entry;
        const Event* event;
    };

    const Animation* Find(std::string_view name) const;
    TrackEntry* NewEntry(int track, const Animation* animation, bool loop);
    void SetCurrent(int track, TrackEntry* entry, bool interrupt);
    void ClearNext(TrackEntry* entry);
    void EndEntry(TrackEntry* entry);
    bool UpdateMixingFrom(TrackEntry* to, float delta);
    void ApplyMixingFrom(TrackEntry* to, Skeleton& skeleton);
    void QueueEvents(TrackEntry* entry);
    void QueueEventRange(TrackEntry* entry, float from, float to, bool inclusiveFrom);
    void Push(Kind kind, TrackEntry* entry, const Event* event = nullptr);
    void Deliver(const Queued& q);
    void FreeDisposed();

    std::shared_ptr<const SkeletonData> dataRef;
    std::vector<TrackEntry*> tracks;
    std::vector<std::unique_ptr<TrackEntry>> entries;
    std::vector<Queued> queue;
    bool draining = false;
    bool destroying = false;
};

}  // namespace engine
