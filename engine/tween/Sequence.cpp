/*
 * Builds a timeline of child tweens and callbacks, each with its own start time, which then plays
 * as a single tween. The building methods add items and extend duration, and ApplyTime walks those
 * items with the time inside the current loop. SequenceHandle forwards to the sequence when Seq()
 * finds one and otherwise does nothing, returning itself either way so that calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

void Sequence::Place(float at, TweenHandle h) {
    // The sequence takes ownership of the tween; if none comes back, nothing is added.
    auto t = TweenManager::Detach(h);
    if (!t) return;
    float total = t->TotalDuration();
    // Overlaps never shorten the sequence: with duration 2, a 1 s tween at 0.5 leaves it at 2.
    duration = std::max(duration, at + std::max(0.0f, total));
    items.push_back({at, std::move(t), nullptr, false});
}

void Sequence::Append(TweenHandle h) {
    // Saved before Place extends duration, so a following Join starts alongside this tween: after
    // appending 1 s and 2 s tweens it starts at 1.
    lastAppendAt = duration;
    Place(duration, h);
}
void Sequence::Join(TweenHandle h) { Place(lastAppendAt, h); }
void Sequence::Insert(float at, TweenHandle h) { Place(at, h); }
void Sequence::AppendInterval(float seconds) { duration += seconds; }
void Sequence::AppendCallback(std::function<void()> fn) { InsertCallback(duration, std::move(fn)); }
void Sequence::InsertCallback(float at, std::function<void()> fn) {
    duration = std::max(duration, at);
    items.push_back({at, nullptr, std::move(fn), false});
}

void Sequence::ApplyTime(float loopTime, bool /*backwards*/) {
    // Sequences play forwards; a restart loop replays callbacks, children keep their end state.
    if (completedLoops != appliedLoop) {
        appliedLoop = completedLoops;
        for (auto& it : items) it.fired = false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        // Items are visited in the order added, not by start time, so later ones must still be
        // checked.
        if (loopTime < it.at) continue;
        if (it.tween) {
            it.tween->GotoElapsed(loopTime - it.at);
        } else if (!it.fired) {
            // Marked before the call, so a callback that leads back here does not fire twice.
            it.fired = true;
            if (it.callback) it.callback();
        }
    }
}

SequenceHandle& SequenceHandle::Append(TweenHandle h) {
    if (auto* s = Seq()) s->Append(h);
    return *this;
}
SequenceHandle& SequenceHandle::Join(TweenHandle h) {
    if (auto* s = Seq()) s->Join(h);
    return *this;
}
SequenceHandle& SequenceHandle::Insert(float at, TweenHandle h) {
    if (auto* s = Seq()) s->Insert(at, h);
    return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* s = Seq()) s->AppendInterval(seconds);
    return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto* s = Seq()) s->AppendCallback(std::move(fn));
    return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = Seq()) s->InsertCallback(at, std::move(fn));
    return *this;
}

namespace Tweens {
SequenceHandle NewSequence() {
    auto s = std::make_unique<Sequence>();
    // Left Unset, the ease would evaluate as OutQuad.
    s->ease = Ease::Linear;
    return SequenceHandle(TweenManager::Add(std::move(s)));
}
}  // namespace Tweens

}  // namespace engine
