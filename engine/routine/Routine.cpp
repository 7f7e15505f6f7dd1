/*
 * Runs coroutines from one list of entries, each holding the coroutine handle it must destroy, its
 * owner and two flags. Start adds an entry and resumes it up to its first wait; awaiting stores
 * the wait in the promise, and Tick or OnFixedStep resumes the routine once that wait is met.
 * Coroutine code may call back into the scheduler and grow or shrink the list, so entries are
 * looked up again by id after a resume.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Entry {
    uint64_t id;
    ObjectId owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
};
struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int fixedSteps = 0;
    std::vector<uint64_t> tickScratch;
};
State& S() {
    static State s;
    return s;
}

Entry* Find(uint64_t id) {
    for (auto& e : S().entries)
        if (e.id == id) return &e;
    return nullptr;
}

bool OwnerLive(ObjectId owner) {
    auto* c = dynamic_cast<Component*>(Object::Resolve(owner));
    return c && c->isActiveAndEnabled() && !c->IsPendingDestroy();
}

void Resume(uint64_t id);

// Fixed-step waits report false here because OnFixedStep resumes them. A wait for the next frame
// set in frame 10 is met from frame 11 on.
bool Ready(Entry& e) {
    auto& p = e.handle.promise();
    switch (p.kind) {
        case WaitKind::NONE:
            return true;
        case WaitKind::NEXT_FRAME:
            return Time::frameCount() > p.mark;
        case WaitKind::FIXED_STEP:
            return false;
        case WaitKind::SECONDS:
            return Time::time() >= p.until;
        case WaitKind::REAL_SECONDS:
            return Time::realtimeSinceStartup() >= p.until;
        case WaitKind::UNTIL: {
            try {
                return !p.predicate || p.predicate();
            } catch (...) {
                Debug::LogError("[Routine] exception in a wait predicate");
                // Counting a throwing predicate as met lets the routine go on instead of logging
                // the same error at each check.
                return true;
            }
        }
        case WaitKind::CHILD:
            // A child is over once its entry is gone; id 0, left by an empty child, matches no
            // entry and so ends the wait too.
            return !Find(p.childId);
    }
    return true;
}

void Erase(uint64_t id) {
    auto& v = S().entries;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& e) { return e.id == id; });
    if (it == v.end()) return;
    // The entry leaves the list before the frame is destroyed, since destructors of the
    // coroutine's locals may call the scheduler.
    Routine::Handle h = it->handle;
    v.erase(it);
    if (h) h.destroy();
}

void Resume(uint64_t id) {
    Entry* e = Find(id);
    if (!e || e->stopped || e->running) return;
    e->running = true;
    Routine::Handle h = e->handle;
    h.promise().kind = WaitKind::NONE;
    h.resume();
    // A child awaited during the resume starts now, on the same owner.
    if (Routine* child = h.promise().pendingChild) {
        h.promise().pendingChild = nullptr;
        ObjectId owner = h.promise().owner;
        RoutineHandle ch = RoutineScheduler::Start(owner, std::move(*child));
        h.promise().childId = ch.id;
    }
    // The vector may have moved during the resume, so the old pointer can be stale; the coroutine
    // frame behind h stays put, as Stop only flags a running entry.
    e = Find(id);
    if (!e) return;
    e->running = false;
    if (h.done() || e->stopped) Erase(id);
}
}  // namespace

// Returning from here takes the coroutine to its final suspend, so Resume finds it done and erases
// it, and a waiting parent carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[Routine] exception: ") + e.what());
    } catch (...) {
        Debug::LogError("[Routine] unknown exception");
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    kind = WaitKind::NEXT_FRAME;
    mark = Time::frameCount();
    return {this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(FixedStep) {
    kind = WaitKind::FIXED_STEP;
    mark = S().fixedSteps;
    return {this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    kind = WaitKind::SECONDS;
    until = Time::time() + s.seconds;
    return {this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    kind = WaitKind::REAL_SECONDS;
    until = Time::realtimeSinceStartup() + s.seconds;
    return {this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const Until& u) {
    kind = WaitKind::UNTIL;
    predicate = u.predicate;
    return {this};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& child) {
    kind = WaitKind::CHILD;
    childId = 0;
    pendingChild = &child;  // started by the scheduler right after this suspension
    return {this};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = S().nextId++;
    h.promise().owner = owner;
    S().entries.push_back({id, owner, h});
    Resume(id);
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Entry* e = Find(h.id);
    if (!e) return;
    if (e->running) {
        e->stopped = true;
        return;
    }
    Erase(h.id);
}

// Ids are gathered first because Stop can erase from the list being walked.
void RoutineScheduler::StopAll(ObjectId owner) {
    std::vector<uint64_t> ids;
    for (auto& e : S().entries)
        if (e.owner == owner) ids.push_back(e.id);
    for (uint64_t id : ids) Stop(RoutineHandle(id));
}

bool RoutineScheduler::IsRunning(RoutineHandle h) { return h.id != 0 && Find(h.id) != nullptr; }

int RoutineScheduler::RunningCount() { return static_cast<int>(S().entries.size()); }

void RoutineScheduler::Tick() {
    std::vector<uint64_t>& ids = S().tickScratch;  // reused: no allocation per frame
    ids.clear();
    // A snapshot: routines started during this pass are first checked in the next one, and ids
    // erased meanwhile are skipped.
    for (auto& e : S().entries) ids.push_back(e.id);
    for (uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e) continue;
        if (!OwnerLive(e->owner)) {
            Erase(id);
            continue;
        }
        if (Ready(*e)) Resume(id);
    }
}

void RoutineScheduler::OnFixedStep() {
    // A wait marked at step 7 passes when the count reaches 8. A routine that waits again during
    // this pass is marked 8 and resumes at step 9.
    ++S().fixedSteps;
    std::vector<uint64_t> ids;
    for (auto& e : S().entries)
        if (e.handle.promise().kind == WaitKind::FIXED_STEP && e.handle.promise().mark < S().fixedSteps)
            ids.push_back(e.id);
    for (uint64_t id : ids) {
        Entry* e = Find(id);
        if (e && OwnerLive(e->owner)) Resume(id);
    }
}

void RoutineScheduler::Reset() {
    // Entries are moved out first, so destructors run by destroy() meet an empty scheduler.
    auto entries = std::move(S().entries);
    S() = State{};
    for (auto& e : entries)
        if (e.handle) e.handle.destroy();
}

}  // namespace engine
