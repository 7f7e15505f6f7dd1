/*
 * Drives the frame loop and takes components through Awake, OnEnable, Start, the updates,
 * OnDisable and OnDestroy. One shared State holds the object slots, the queues, the updatable list
 * and the hooks. Activation, immediate or at the end of a batch, wakes and enables components,
 * which puts them in the updatable list and the start queue; Frame drains that queue before it
 * runs updates. Destruction is queued, and FlushDestroyed carries it out after drawing. Queues
 * hold ids rather than pointers, so an object that goes away while it waits resolves to null and
 * is skipped.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// An id matches only while its generation equals the slot's and ptr is set, so ids of a former
// occupant stay dead after the slot is refilled.
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 0;
};

struct HookEntry {
    int token;
    FramePhase phase;
    Runtime::Hook fn;
};

struct State {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is the null id
    std::vector<uint32_t> freeSlots;
    int live = 0;

    std::vector<ObjectId> destroyQueue;
    std::vector<Component*> updatables;
    // Set when an entry of updatables has been nulled; Compact closes the gaps and clears it.
    bool updatablesHoles = false;
    // Depth of running RunUpdates loops. Entries must not shift while it is above zero.
    int iterating = 0;
    std::vector<ObjectId> startQueue;

    int batchDepth = 0;
    // Ids of game objects activated, or whose components were added or enabled, inside a batch.
    // Duplicates are dropped in EndBatch.
    std::vector<ObjectId> batchActivated;

    std::vector<HookEntry> hooks;
    int nextToken = 1;
    // Reused every frame so walking the hooks allocates nothing in steady play.
    std::vector<int> hookScratch[5];
};

// Built on the first call, so code that registers objects during static initialisation finds it
// ready.
State& S() {
    static State s;
    return s;
}

// Stops an exception in one callback from ending the frame: it is logged and the caller goes on to
// the next component or hook. Flags set before the call stay set, so a component whose Awake
// throws still counts as awoken.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[Runtime] exception in ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("[Runtime] unknown exception in ") + what);
    }
}

void RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks; walk a snapshot of the tokens.
    std::vector<int>& tokens = S().hookScratch[static_cast<int>(phase)];
    tokens.clear();
    for (auto& h : S().hooks)
        if (h.phase == phase) tokens.push_back(h.token);
    for (int t : tokens) {
        // Looked up again by token, because an earlier hook may have removed this one or made the
        // vector reallocate.
        auto it = std::find_if(S().hooks.begin(), S().hooks.end(), [&](auto& h) { return h.token == t; });
        if (it == S().hooks.end()) continue;
        // The copy keeps the callable alive if the hook removes itself or adds others while it
        // runs.
        auto fn = it->fn;
        Guarded("frame hook", fn);
    }
}

// Lists parents before children and drops the whole subtree below an inactive object. It tests
// activeSelf alone, so the caller must know that the ancestors are active.
void CollectActive(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeSelf()) return;
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectActive(t->GetChild(i)->gameObject(), out);
}

// Same order as CollectActive, but inactive objects are included.
void CollectAll(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectAll(t->GetChild(i)->gameObject(), out);
}

std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<Component*> out;
    for (GameObject* go : objects)
        for (auto& c : go->AllComponents()) out.push_back(c.get());
    return out;
}

}  // namespace

// Lifecycle steps with access to the components' private state.
class Lifecycle {
  public:
    static void Awake(Component* c) {
        if (c->awoken || c->IsPendingDestroy()) return;
        // Set before the call, so an activation triggered from inside Awake cannot run it a second
        // time.
        c->awoken = true;
        Guarded("Awake", [&] { c->Awake(); });
    }

    // Does nothing unless the component is awoken, enabled, not pending destruction and on an
    // active object. enableCalled pairs each OnEnable with one OnDisable, which makes repeated
    // calls harmless.
    static void Enable(Component* c) {
        if (c->enableCalled || !c->isEnabled || c->IsPendingDestroy() || !c->awoken) return;
        if (!c->owner->activeInHierarchy()) return;
        c->enableCalled = true;
        if (c->updateFlags != UPDATE_NONE && c->updateSlot < 0) {
            c->updateSlot = static_cast<int>(S().updatables.size());
            S().updatables.push_back(c);
        }
        // Start runs once in a component's life, and startQueued keeps a component that is toggled
        // before its Start from being queued twice.
        if (!c->started && !c->startQueued) {
            c->startQueued = true;
            S().startQueue.push_back(c->GetInstanceID());
        }
        Guarded("OnEnable", [&] { c->OnEnable(); });
    }

    static void Disable(Component* c) {
        if (!c->enableCalled) return;
        c->enableCalled = false;
        RemoveUpdatable(c);
        Guarded("OnDisable", [&] { c->OnDisable(); });
        Guarded("OnDisable", [&] { c->OnDisabledInternal(); });
    }

    static void RemoveUpdatable(Component* c) {
        if (c->updateSlot < 0) return;
        // Nulling instead of erasing keeps the other updateSlot indices valid and lets a running
        // RunUpdates loop carry on undisturbed.
        S().updatables[static_cast<size_t>(c->updateSlot)] = nullptr;
        S().updatablesHoles = true;
        c->updateSlot = -1;
    }

    // Two passes, so every Awake of the group has run before the first OnEnable. If both a parent
    // and its child are among the roots, the child's components are listed twice, and the awoken
    // and enableCalled flags turn the second visit into a no-op.
    static void Activate(const std::vector<GameObject*>& roots) {
        std::vector<GameObject*> objects;
        for (GameObject* r : roots)
            if (r->activeInHierarchy()) CollectActive(r, objects);
        auto comps = ComponentsOf(objects);
        std::vector<ObjectId> ids;
        ids.reserve(comps.size());
        for (Component* c : comps) ids.push_back(c->GetInstanceID());
        for (ObjectId id : ids)
            if (auto* c = static_cast<Component*>(Runtime::Resolve(id))) Awake(c);
        for (ObjectId id : ids)
            if (auto* c = static_cast<Component*>(Runtime::Resolve(id))) Enable(c);
    }

    static void RunStarts() {
        // Taken out first, so a component enabled by some Start goes into a fresh queue and waits
        // for the next frame.
        auto queue = std::move(S().startQueue);
        S().startQueue.clear();
        for (ObjectId id : queue) {
            auto* c = static_cast<Component*>(Runtime::Resolve(id));
            if (!c) continue;
            c->startQueued = false;
            // A component disabled while it waited is dropped here; with startQueued cleared, its
            // next Enable queues it again.
            if (c->started || !c->enableCalled) continue;
            c->started = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }

    static void RunUpdates(uint8_t flag) {
        auto& u = S().updatables;
        ++S().iterating;
        // The size is read on each turn and entries are reached by index, because a callback may
        // enable components and grow the vector. Newcomers without a Start yet are passed over.
        for (size_t i = 0; i < u.size(); ++i) {
            Component* c = u[i];
            if (!c || !c->started || !(c->updateFlags & flag)) continue;
            switch (flag) {
                case UPDATE:
                    Guarded("Update", [&] { c->Update(); });
                    break;
                case LATE_UPDATE:
                    Guarded("LateUpdate", [&] { c->LateUpdate(); });
                    break;
                default:
                    Guarded("FixedUpdate", [&] { c->FixedUpdate(); });
                    break;
            }
        }
        --S().iterating;
        Compact();
    }

    // Closes the gaps once no update loop is running, then rewrites each index. With [A, null, C]
    // the list becomes [A, C] and C's updateSlot goes from 2 to 1.
    static void Compact() {
        if (S().iterating > 0 || !S().updatablesHoles) return;
        auto& u = S().updatables;
        u.erase(std::remove(u.begin(), u.end(), nullptr), u.end());
        for (size_t i = 0; i < u.size(); ++i) u[i]->updateSlot = static_cast<int>(i);
        S().updatablesHoles = false;
    }

    static void DestroyComponentSteps(Component* c) {
        Disable(c);
        // OnDestroy is owed only to components that had Awake.
        if (c->awoken) Guarded("OnDestroy", [&] { c->OnDestroy(); });
        c->awoken = false;
    }

    // For a game object, the whole subtree is disabled before the first OnDestroy, so no OnDisable
    // meets a sibling or child that has already been torn down. OnDestroy then runs parents first,
    // and within an object from the last component to the first.
    static void FlushOne(Object* obj) {
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            std::vector<GameObject*> all;
            CollectAll(go, all);
            for (GameObject* g : all)
                for (auto& c : g->AllComponents()) Disable(c.get());
            for (GameObject* g : all) {
                auto& comps = g->AllComponents();
                for (auto it = comps.rbegin(); it != comps.rend(); ++it)
                    if ((*it)->awoken) {
                        (*it)->awoken = false;
                        Component* c = it->get();
                        Guarded("OnDestroy", [&] { c->OnDestroy(); });
                    }
            }
            Erase(go);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            if (c == c->owner->transform()) return;  // a transform goes with its object
            DestroyComponentSteps(c);
            auto& comps = c->owner->components;
            auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
            if (it != comps.end()) comps.erase(it);
        }
    }

    static void Erase(GameObject* go) {
        std::unique_ptr<GameObject> owned;
        if (Transform* p = go->transform()->parent()) {
            auto& sib = p->children;
            auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == go; });
            if (it != sib.end()) {
                // Ownership leaves the parent's list before the object is deleted, so its
                // destructor runs when the list no longer contains it.
                owned = std::move(*it);
                sib.erase(it);
            }
        } else if (go->rootScene) {
            owned = go->rootScene->TakeRoot(go);
        }
        // Templates are owned by whoever made them; destroying one only marks it.
        owned.reset();
    }
};

// Reuses a freed slot if there is one and raises its generation. Slot 3 freed at generation 1
// comes back as {3, 2}, so a kept {3, 1} no longer resolves. First use of a slot gives generation
// 1.
ObjectId Runtime::Register(Object* obj) {
    State& s = S();
    uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    Slot& slot = s.slots[index];
    slot.ptr = obj;
    ++slot.generation;
    ++s.live;
    return {index, slot.generation};
}

void Runtime::Unregister(ObjectId id) {
    State& s = S();
    if (id.IsNull() || id.index >= s.slots.size()) return;
    Slot& slot = s.slots[id.index];
    // Stale and repeated ids stop here; otherwise the same slot could enter the free list twice
    // and be given to two objects.
    if (slot.generation != id.generation || !slot.ptr) return;
    slot.ptr = nullptr;
    s.freeSlots.push_back(id.index);
    --s.live;
}

bool Runtime::IsAlive(ObjectId id) {
    const State& s = S();
    return !id.IsNull() && id.index < s.slots.size() && s.slots[id.index].generation == id.generation &&
           s.slots[id.index].ptr != nullptr;
}

Object* Runtime::Resolve(ObjectId id) { return IsAlive(id) ? S().slots[id.index].ptr : nullptr; }

int Runtime::liveObjectCount() { return S().live; }

// An object may be queued twice: once it is gone, the second id resolves to null in
// FlushDestroyed.
void Runtime::QueueDestroy(Object* obj) { S().destroyQueue.push_back(obj->GetInstanceID()); }

void Runtime::OnActivated(GameObject* go) {
    if (S().batchDepth > 0) {
        S().batchActivated.push_back(go->GetInstanceID());
        return;
    }
    Lifecycle::Activate({go});
}

// Takes effect at once, even inside a batch. Inactive descendants are walked too, but Disable
// ignores components that are not enabled.
void Runtime::OnDeactivated(GameObject* go) {
    std::vector<GameObject*> all;
    CollectAll(go, all);
    for (GameObject* g : all)
        for (auto& c : g->AllComponents()) Lifecycle::Disable(c.get());
}

void Runtime::OnComponentAdded(Component* c) {
    if (S().batchDepth > 0) {
        // The owner's id is stored rather than the component's, because EndBatch casts what it
        // resolves to GameObject.
        S().batchActivated.push_back(c->gameObject()->GetInstanceID());
        return;
    }
    Lifecycle::Awake(c);
    Lifecycle::Enable(c);
}

void Runtime::OnComponentEnabledChanged(Component* c) {
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled()) {
        if (S().batchDepth > 0) {
            S().batchActivated.push_back(c->gameObject()->GetInstanceID());
            return;
        }
        Lifecycle::Awake(c);
        Lifecycle::Enable(c);
    } else {
        Lifecycle::Disable(c);
    }
}

void Runtime::BeginBatch() { ++S().batchDepth; }

void Runtime::EndBatch() {
    if (--S().batchDepth > 0) return;
    // Moved out before activation, so a batch opened by an Awake or OnEnable callback collects
    // into an empty list.
    auto ids = std::move(S().batchActivated);
    S().batchActivated.clear();
    std::vector<GameObject*> roots;
    std::unordered_set<uint64_t> seen;
    for (ObjectId id : ids)
        if (auto* go = static_cast<GameObject*>(Resolve(id)); go && seen.insert(id.Key()).second)
            roots.push_back(go);
    Lifecycle::Activate(roots);
}

// Tokens come from a counter that Reset leaves alone, so an old token cannot remove a newer hook.
int Runtime::AddHook(FramePhase phase, Hook fn) {
    int token = S().nextToken++;
    S().hooks.push_back({token, phase, std::move(fn)});
    return token;
}

void Runtime::RemoveHook(int token) {
    auto& h = S().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [&](auto& e) { return e.token == token; }), h.end());
}

void Runtime::FlushDestroyed() {
    State& s = S();
    // OnDisable and OnDestroy callbacks may queue more objects, so batches are taken until nothing
    // is left.
    while (!s.destroyQueue.empty()) {
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (ObjectId id : batch)
            if (Object* obj = Resolve(id)) Lifecycle::FlushOne(obj);
    }
    Lifecycle::Compact();
}

void Runtime::Frame(float unscaledDelta) {
    if (Time::virtualClock()) unscaledDelta = Time::VIRTUAL_FRAME;
    // The upper limit keeps a long stall from causing a burst of fixed steps; a negative delta
    // becomes 0.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime());
    Time::unscaledDelta = unscaledDelta;
    Time::delta = unscaledDelta * Time::scale;
    Time::unscaledTotal += unscaledDelta;
    Time::scaledTime += Time::delta;
    ++Time::frames;

    SceneManager::ProcessPending();
    RunHooks(FramePhase::PRE_FRAME);
    Lifecycle::RunStarts();

    Time::fixedAccumulator += Time::delta;
    // Time::delta holds the fixed step while the loop runs and gets the frame's own value back for
    // Update and the tweens.
    const float savedDelta = Time::delta;
    // Runs as many whole steps as have accumulated and carries the rest over: with a step of 0.02
    // and 0.05 accumulated, two steps run and 0.01 remains. The small tolerance keeps rounding
    // error from delaying a step by a frame.
    while (Time::fixedAccumulator >= Time::fixedDeltaTime() - 1e-6f) {
        Time::fixedAccumulator -= Time::fixedDeltaTime();
        Time::fixedTotal += Time::fixedDeltaTime();
        Time::inFixed = true;
        Time::delta = Time::fixedDeltaTime();
        Lifecycle::RunUpdates(FIXED_UPDATE);
        RunHooks(FramePhase::FIXED_STEP);
        RoutineScheduler::OnFixedStep();
        Time::inFixed = false;
    }
    Time::delta = savedDelta;

    Lifecycle::RunUpdates(UPDATE);
    RoutineScheduler::Tick();
    TweenManager::Update(Time::delta, Time::unscaledDelta);
    Lifecycle::RunUpdates(LATE_UPDATE);
    RunHooks(FramePhase::LAYOUT);
    RunHooks(FramePhase::RENDER);
    FlushDestroyed();
    RunHooks(FramePhase::POST_FRAME);
}

// Rounds to the nearest frame count but runs at least one: 0.1 s gives 6 frames, 0.001 s gives 1.
void Runtime::Step(float seconds) {
    int frames = static_cast<int>(seconds / Time::VIRTUAL_FRAME + 0.5f);
    StepFrames(frames < 1 ? 1 : frames);
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame(Time::VIRTUAL_FRAME);
}

// Takes the ids of all candidates first, then checks each again just before the call, so fn may
// destroy or disable components that come later.
void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<GameObject*> all;
    for (Scene* sc : SceneManager::LoadedScenes())
        for (GameObject* r : sc->GetRootGameObjects())
            if (r->activeSelf()) CollectActive(r, all);
    std::vector<ObjectId> ids;
    for (Component* c : ComponentsOf(all)) ids.push_back(c->GetInstanceID());
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Resolve(id)); c && c->isActiveAndEnabled()) fn(*c);
}

void Runtime::BroadcastApplicationPause(bool paused) {
    ForEachLiveComponent(
        [&](Component& c) { Guarded("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}
void Runtime::BroadcastApplicationFocus(bool focused) {
    ForEachLiveComponent(
        [&](Component& c) { Guarded("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}
void Runtime::BroadcastApplicationQuit() {
    ForEachLiveComponent([&](Component& c) { Guarded("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// Roots are destroyed and flushed while scenes and hooks still exist, so OnDisable and OnDestroy
// run in the usual way before the lists are emptied. The slots keep their generations, so ids from
// before the reset do not match later objects.
void Runtime::Reset() {
    TweenManager::Reset();
    RoutineScheduler::Reset();
    for (Scene* sc : SceneManager::LoadedScenes())
        for (GameObject* r : sc->GetRootGameObjects()) Object::Destroy(r);
    FlushDestroyed();
    SceneManager::Reset();
    State& s = S();
    s.destroyQueue.clear();
    s.updatables.clear();
    s.updatablesHoles = false;
    s.startQueue.clear();
    s.batchDepth = 0;
    s.batchActivated.clear();
    s.hooks.clear();
    Time::Reset();
}

}  // namespace engine
