/*
 * Owns the live tweens and steps them in creation order on each Update. Add stores a tween in a
 * slot and returns its index and generation, which a handle resolves again on each use, so it
 * yields null as soon as the tween is killed. A kill only marks the tween and queues its slot;
 * Update frees queued slots after its loop, so a tween is not destroyed while its own callback
 * runs. Detach moves a tween out to a new owner and zeroes its slotIndex, which makes NotifyKilled
 * ignore it.
 */
#include "engine/tween/TweenManager.h"

#include <vector>

#include "engine/core/SlotPool.h"

namespace engine {

namespace {
struct State {
    SlotPool<std::unique_ptr<Tween>> slots;
    std::vector<uint32_t> order;  // creation order of live tweens
    bool updating = false;
    // Slots to free when the next update ends; kills and detaches made outside an update land here
    // too.
    std::vector<uint32_t> killedDuringUpdate;
    // Counts tweens neither killed nor detached, so it drops before the slot is freed.
    int live = 0;
};
State& S() {
    static State s;
    return s;
}

void CompactOrder() {
    auto& o = S().order;
    std::erase_if(o, [](uint32_t i) { return !S().slots.At(i); });
}
}  // namespace

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    State& s = S();
    Tween* raw = tween.get();
    auto key = s.slots.Insert(std::move(tween));
    // Lets NotifyKilled queue the slot from the tween alone, without a handle.
    raw->slotIndex = key.index;
    s.order.push_back(key.index);
    ++s.live;
    return {key.index, key.generation};
}

Tween* TweenManager::Resolve(uint32_t index, uint32_t generation) {
    std::unique_ptr<Tween>* slot = S().slots.Find(index, generation);
    // A killed tween stays in its slot until an update ends, so a matching generation is not
    // enough.
    return slot && !(*slot)->IsKilled() ? slot->get() : nullptr;
}

std::unique_ptr<Tween> TweenManager::Detach(const TweenHandle& h) {
    Tween* t = h.Get();
    if (!t) return nullptr;
    State& s = S();
    uint32_t index = t->slotIndex;
    // The index stays in order with an empty slot, which Update skips until CompactOrder drops it.
    auto out = s.slots.Take(index);
    s.killedDuringUpdate.push_back(index);  // the slot is freed at the end of the next update
    --s.live;
    out->slotIndex = 0;
    return out;
}

void TweenManager::NotifyKilled(Tween* t) {
    // Released at the end of the next update, never inside a callback that may still be running.
    if (t->slotIndex == 0) return;  // owned by a sequence
    S().killedDuringUpdate.push_back(t->slotIndex);
    --S().live;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    State& s = S();
    s.updating = true;
    // The count is fixed here so that tweens added by callbacks wait for the next update. Access
    // by index still works when order grows and reallocates.
    const size_t n = s.order.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = s.order[i];
        Tween* t = s.slots.At(index).get();
        if (!t || t->IsKilled()) continue;
        if (!t->target.IsNull() && !Object::IsAlive(t->target)) {
            // The target is gone: end quietly, without completion callbacks.
            t->onComplete = nullptr;
            t->onKill = nullptr;
            // This path bypasses Tween::Kill, so the queue and the live count are updated by hand.
            t->killed = true;
            s.killedDuringUpdate.push_back(index);
            --s.live;
            continue;
        }
        t->Advance(t->realTime ? unscaledDelta : scaledDelta);
    }
    s.updating = false;
    // Moved out first, so a kill made while a tween is being destroyed is queued for the next
    // update and does not alter the list being walked.
    auto killed = std::move(s.killedDuringUpdate);
    s.killedDuringUpdate.clear();
    for (uint32_t index : killed) s.slots.Release(index);
    // Has to follow the releases, since it drops only indices whose slot is empty.
    CompactOrder();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    ObjectId id = target->GetInstanceID();
    // Handles are collected first because kill callbacks may add tweens and reallocate order. Each
    // is resolved again when killed, so one that an earlier callback already killed is skipped,
    // yet still counted in the result.
    std::vector<TweenHandle> matches;
    for (uint32_t index : S().order) {
        Tween* t = S().slots.At(index).get();
        if (t && !t->IsKilled() && t->target == id)
            matches.emplace_back(index, S().slots.GenerationOf(index));
    }
    for (auto& h : matches) h.Kill(complete);
    return static_cast<int>(matches.size());
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenHandle> all;
    for (uint32_t index : S().order)
        if (S().slots.At(index)) all.emplace_back(index, S().slots.GenerationOf(index));
    for (auto& h : all) h.Kill(complete);
}

int TweenManager::ActiveCount() { return S().live; }

void TweenManager::Reset() { S() = State{}; }

Tween* TweenHandle::Get() const { return TweenManager::Resolve(index, generation); }
bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && t->IsPlaying();
}
bool TweenHandle::IsComplete() const {
    Tween* t = Get();
    return t && t->IsComplete();
}
void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}
void TweenHandle::Complete() const {
    if (Tween* t = Get()) t->Complete();
}
void TweenHandle::Pause() const {
    if (Tween* t = Get()) t->Pause();
}
void TweenHandle::Play() const {
    if (Tween* t = Get()) t->Play();
}

namespace {
// Applies a setting to the live tween of a handle; a dead handle ignores it.
template <class F>
TweenHandle& Apply(TweenHandle& h, F&& set) {
    // The setter runs before Apply returns, so the lambdas below can capture parameters by
    // reference and move callbacks out of them.
    if (Tween* t = h.Get()) set(*t);
    return h;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease e, float overshoot) {
    return Apply(*this, [&](Tween& t) {
        t.ease = e;
        t.overshoot = overshoot;
    });
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Read when the first Advance arms the delay; a later change does not restart the wait.
    return Apply(*this, [&](Tween& t) { t.delay = seconds; });
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    return Apply(*this, [&](Tween& t) {
        t.loops = loops;
        t.loopType = type;
    });
}
TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    return Apply(*this, [&](Tween& t) { t.realTime = realTime; });
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
    // Null clears the link, so Update stops checking whether an object is alive for this tween.
    return Apply(*this, [&](Tween& t) { t.target = target ? target->GetInstanceID() : ObjectId{}; });
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    return Apply(*this, [&](Tween& t) { t.autoKill = autoKill; });
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Has to be set before the tween starts, because Capture reads it: a start of 5 with a value
    // of 3 then ends at 8.
    return Apply(*this, [&](Tween& t) { t.relative = relative; });
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    return Apply(*this, [&](Tween& t) { t.onStart = std::move(fn); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    return Apply(*this, [&](Tween& t) { t.onUpdate = std::move(fn); });
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    return Apply(*this, [&](Tween& t) { t.onStepComplete = std::move(fn); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    return Apply(*this, [&](Tween& t) { t.onComplete = std::move(fn); });
}
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    return Apply(*this, [&](Tween& t) { t.onKill = std::move(fn); });
}

namespace Tweens {
TweenHandle Float(float from, float to, float duration, std::function<void(float)> fn) {
    // Shared by getter and setter: Capture reads the from value through it, and later updates
    // store the latest value there.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, fn = std::move(fn)](const float& v) {
                         *value = v;
                         if (fn) fn(v);
                     },
                     to, duration);
}

// Uses a plain Tween with nothing to animate as a timer. fn is its OnComplete, so a plain Kill
// before the end drops the call. With zero seconds fn still waits for the first Advance and does
// not run inside this function.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    auto t = std::make_unique<Tween>();
    t->duration = seconds;
    t->realTime = realTime;
    t->onComplete = std::move(fn);
    return TweenManager::Add(std::move(t));
}
}  // namespace Tweens

}  // namespace engine
