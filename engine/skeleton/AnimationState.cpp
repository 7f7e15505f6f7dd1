/*
 * Plays animations on numbered tracks, with follow-ups and cross-fades, and tells listeners what
 * happens. A track points to its current entry, whose next chain holds what is waiting and whose
 * mixingFrom chain holds what is fading out. Update advances the clocks and switches entries;
 * Apply poses the skeleton and records in trackLast the time shown, which events and mixing depend
 * on. Notifications collect in one queue that DrainEvents delivers, and disposed entries stay
 * allocated until a later Update frees them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
// Weight of an entry over the one it replaces: mixTime 0.1 of mixDuration 0.4 gives 0.25, and a
// mixDuration of 0 gives full weight at once.
float MixAlpha(const TrackEntry* e) {
    return e->mixDuration > 0 ? std::min(1.0f, e->mixTime / e->mixDuration) : 1.0f;
}
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData)
    : dataRef(std::move(skeletonData)) {
    if (!dataRef) dataRef = std::make_shared<SkeletonData>();
    queue.reserve(16);
}

// The flag makes DrainEvents return early, so no listener is called while the members are being
// destroyed.
AnimationState::~AnimationState() { destroying = true; }

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* a = dataRef->FindAnimation(name);
    if (!a) Debug::LogError("[SKELETON] " + dataRef->name + ": no animation \"" + std::string(name) + "\"");
    return a;
}

// The entries list owns the entry. Tracks and the queue hold plain pointers, which stay valid when
// the list grows because each entry has its own allocation.
TrackEntry* AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    auto e = std::make_unique<TrackEntry>();
    e->trackIndex = track;
    e->animation = animation;
    e->loop = loop;
    entries.push_back(std::move(e));
    return entries.back().get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const Animation* a = Find(animationName);
    return a ? SetAnimation(track, a, loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (!animation || track < 0) return nullptr;
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1, nullptr);
    // The followers were waiting on the entry being replaced, so they go with it.
    if (TrackEntry* cur = tracks[static_cast<size_t>(track)]) ClearNext(cur);
    TrackEntry* e = NewEntry(track, animation, loop);
    SetCurrent(track, e, true);
    // START is delivered before the entry is returned, unless a drain is already running, so a
    // handler the caller then adds to e->onStart comes too late for it.
    DrainEvents();
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    const Animation* a = Find(animationName);
    if (!a || track < 0) return nullptr;
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1, nullptr);
    TrackEntry* last = tracks[static_cast<size_t>(track)];
    TrackEntry* e = NewEntry(track, a, loop);
    if (!last) {
        e->delay = std::max(0.0f, delay);
        SetCurrent(track, e, true);
        DrainEvents();
        return e;
    }
    while (last->next) last = last->next;
    last->next = e;
    // A delay is a time on the previous entry's trackTime. Zero or less counts from the end of
    // that entry, or of its current loop: a looping 2 second animation at trackTime 5 ends its
    // loop at 6, so a delay of -0.5 becomes 5.5.
    if (delay <= 0) {
        float d = last->animationDuration();
        if (last->loop && d > 0)
            delay += d * (1 + std::floor(last->trackTime / d));
        else
            delay += std::max(d, last->trackTime);
    }
    e->delay = std::max(0.0f, delay);
    return e;
}

// Only queues notifications, INTERRUPT for the old entry before START for the new one; the callers
// drain once the links are in place.
void AnimationState::SetCurrent(int track, TrackEntry* entry, bool interrupt) {
    TrackEntry* from = tracks[static_cast<size_t>(track)];
    tracks[static_cast<size_t>(track)] = entry;
    if (from) {
        if (interrupt) Push(Kind::INTERRUPT, from);
        if (from->trackLast >= 0) {
            // Shown already: it is mixed out under the new entry (for one apply when mixDuration is 0).
            entry->mixingFrom = from;
            entry->mixTime = 0;
        } else {
            // The old entry was never shown, so there is nothing of it to fade. The new entry
            // takes over whatever it was fading from.
            entry->mixingFrom = from->mixingFrom;
            from->mixingFrom = nullptr;
            EndEntry(from);
        }
    }
    Push(Kind::START, entry);
}

// Waiting entries never started, so they get DISPOSE without END.
void AnimationState::ClearNext(TrackEntry* entry) {
    for (TrackEntry* n = entry->next; n;) {
        TrackEntry* after = n->next;
        n->next = nullptr;
        Push(Kind::DISPOSE, n);
        n = after;
    }
    entry->next = nullptr;
}

// END has to come first, because Deliver ignores an entry once its DISPOSE has gone out.
void AnimationState::EndEntry(TrackEntry* entry) {
    Push(Kind::END, entry);
    Push(Kind::DISPOSE, entry);
}

void AnimationState::ClearTrack(int track) {
    TrackEntry* cur = GetCurrent(track);
    if (!cur) return;
    ClearNext(cur);
    // Emptied before the drain, so a listener can start a new animation on this track.
    tracks[static_cast<size_t>(track)] = nullptr;
    for (TrackEntry* e = cur; e;) {
        TrackEntry* from = e->mixingFrom;
        e->mixingFrom = nullptr;
        EndEntry(e);
        e = from;
    }
    DrainEvents();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
    // Done before the tracks are touched, so an entry disposed of during the last frame could
    // still be read until now.
    FreeDisposed();
    delta *= timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* cur = tracks[i];
        if (!cur) continue;
        float d = delta * cur->timeScale;
        if (cur->delay > 0) {
            cur->delay -= d;
            if (cur->delay > 0) continue;
            // The part of the step beyond the delay is played: a delay of 0.1 and a step of 0.25
            // leave 0.15.
            d = -cur->delay;
            cur->delay = 0;
        }
        if (TrackEntry* nx = cur->next; nx && cur->trackTime + d >= nx->delay) {
            float over = cur->trackTime + d - nx->delay;
            // The outgoing entry still reports the loop or end it reaches on its way out.
            cur->trackTime += d;
            QueueEvents(cur);
            cur->trackLast = cur->trackTime;
            cur->next = nullptr;
            // The wait is over; a delay left here would be counted again and would hide the entry
            // from ApplyPose.
            nx->delay = 0;
            // The overshoot is in the old entry's time, so it is converted through real time: 0.2
            // at speed 2 becomes 0.05 at speed 0.5. A speed of 0 would divide by zero.
            nx->trackTime = cur->timeScale == 0 ? 0 : over / cur->timeScale * nx->timeScale;
            SetCurrent(static_cast<int>(i), nx, true);
            continue;
        }
        cur->trackTime += d;
        UpdateMixingFrom(cur, delta);
    }
    DrainEvents();
}

bool AnimationState::UpdateMixingFrom(TrackEntry* to, float delta) {
    TrackEntry* from = to->mixingFrom;
    if (!from) return true;
    bool done = UpdateMixingFrom(from, delta);
    // Requiring that the new entry has been shown gives the outgoing one its last apply even when
    // mixDuration is 0. Once the fade is over, everything further down the chain ends with it.
    if (to->trackLast >= 0 && to->mixTime >= to->mixDuration) {
        to->mixingFrom = nullptr;
        for (TrackEntry* e = from; e;) {
            TrackEntry* older = e->mixingFrom;
            e->mixingFrom = nullptr;
            EndEntry(e);
            e = older;
        }
        return done;
    }
    from->trackTime += delta * from->timeScale;
    to->mixTime += delta;
    return false;
}

void AnimationState::ApplyMixingFrom(TrackEntry* to, Skeleton& skeleton) {
    TrackEntry* from = to->mixingFrom;
    if (from->mixingFrom) ApplyMixingFrom(from, skeleton);
    // The oldest entry has nothing beneath it, so it goes down without a mix weight and the newer
    // ones blend over it in turn.
    float a = from->mixingFrom ? MixAlpha(from) : 1.0f;
    if (from->animation) from->animation->Apply(skeleton, from->AnimationTime(), a * from->alpha);
    // The time moves on without QueueEvents, so an entry that is fading out reports no events or
    // completions.
    from->trackLast = from->trackTime;
}

void AnimationState::Apply(Skeleton& skeleton) {
    ApplyPose(skeleton);
    DrainEvents();
}

void AnimationState::ApplyPose(Skeleton& skeleton) {
    // Timelines blend over the values they find, so without this reset the previous frame's pose
    // would show through.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    for (TrackEntry* cur : tracks) {
        if (!cur || cur->delay > 0) continue;
        if (cur->mixingFrom) ApplyMixingFrom(cur, skeleton);
        float a = (cur->mixingFrom ? MixAlpha(cur) : 1.0f) * cur->alpha;
        if (cur->animation) cur->animation->Apply(skeleton, cur->AnimationTime(), a);
        // Has to run before trackLast moves, since the events reported are those between the two
        // times.
        QueueEvents(cur);
        cur->trackLast = cur->trackTime;
    }
}

void AnimationState::QueueEvents(TrackEntry* entry) {
    if (!entry->animation) return;
    float dur = entry->animation->duration;
    float last = entry->trackLast, now = entry->trackTime;
    bool first = last < 0;
    if (dur <= 0) {
        // Ranges leave out their start, so -1 lets an event at time 0 through the first time.
        if (first) QueueEventRange(entry, -1, 0, false);
        if (first || entry->loop) Push(Kind::COMPLETE, entry);
        return;
    }
    if (entry->loop) {
        float lastWrapped = first ? -1 : std::fmod(last, dur);
        float nowWrapped = std::fmod(now, dur);
        // With a duration of 2, going from 1.5 to 2.5 reports events after 1.5 up to 2, then
        // COMPLETE, then events from 0 to 0.5, with 0 included. A step across several loops still
        // reports one COMPLETE.
        bool wrapped = first ? now >= dur : std::floor(now / dur) > std::floor(last / dur);
        if (wrapped) {
            QueueEventRange(entry, lastWrapped, dur, false);
            Push(Kind::COMPLETE, entry);
            QueueEventRange(entry, 0, nowWrapped, true);
        } else {
            QueueEventRange(entry, lastWrapped, nowWrapped, false);
        }
        return;
    }
    float l = first ? -1 : std::min(last, dur), n = std::min(now, dur);
    if (n > l) QueueEventRange(entry, l, n, false);
    // True only on the step that reaches the end; after it the last time is clamped to the
    // duration.
    if (l < dur && n >= dur) Push(Kind::COMPLETE, entry);
}

void AnimationState::QueueEventRange(TrackEntry* entry, float from, float to, bool inclusiveFrom) {
    for (const Event& e : entry->animation->events) {
        // Stopping here relies on Finish having sorted the events by time.
        if (e.time > to) break;
        if (inclusiveFrom ? e.time >= from : e.time > from) Push(Kind::EVENT, entry, &e);
    }
}

void AnimationState::Push(Kind kind, TrackEntry* entry, const Event* event) {
    queue.push_back({kind, entry, event});
}

void AnimationState::DrainEvents() {
    // A listener that starts an animation gets back here while the queue is being delivered; the
    // nested call returns and the outer loop picks up what was added.
    if (draining || destroying) return;
    draining = true;
    // Listeners may start animations, which queue more notifications behind these.
    for (size_t i = 0; i < queue.size(); ++i) Deliver(queue[i]);
    queue.clear();
    draining = false;
}

void AnimationState::Deliver(const Queued& q) {
    TrackEntry* e = q.entry;
    if (e->isDisposed) return;
    switch (q.kind) {
        case Kind::START:
            e->onStart.Invoke(e);
            onStart.Invoke(e);
            break;
        case Kind::INTERRUPT:
            e->onInterrupt.Invoke(e);
            onInterrupt.Invoke(e);
            break;
        case Kind::END:
            e->onEnd.Invoke(e);
            onEnd.Invoke(e);
            break;
        case Kind::COMPLETE:
            e->onComplete.Invoke(e);
            onComplete.Invoke(e);
            break;
        case Kind::DISPOSE:
            e->onDispose.Invoke(e);
            onDispose.Invoke(e);
            // Set after the listeners have run; from here on FreeDisposed may release the entry.
            e->isDisposed = true;
            break;
        case Kind::EVENT:
            e->onEvent.Invoke(e, *q.event);
            onEvent.Invoke(e, *q.event);
            break;
    }
}

void AnimationState::FreeDisposed() {
    // A listener may call Update, and queued notifications still point to entries.
    if (draining) return;
    std::erase_if(entries, [](const std::unique_ptr<TrackEntry>& e) { return e->isDisposed; });
}

}  // namespace engine
