/*
 * Decides when component callbacks run and keeps the queues behind that order. Activation gathers
 * the active part of a tree, wakes all of it and then enables it; enabling enters a component in
 * the update list and the start queue, and RunUpdates passes over it until RunStarts has started
 * it. Destruction is deferred: QueueDestroy notes an id, and FlushDestroyed later disables,
 * notifies and frees. These steps share one State, whose queues hold ids instead of pointers
 * because a waiting object may be gone by its turn.
 */
#include "engine/object/Lifecycle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/log/Guarded.h"
#include "engine/object/GameObject.h"
#include "engine/object/RootHost.h"
#include "engine/object/RootList.h"

namespace engine {

namespace {

struct State {
    std::vector<ObjectId> destroyQueue;
    // Raw pointers, so a component must leave through RemoveUpdatable before it is freed. Its
    // updateSlot is its index here; null marks a slot vacated since the last Compact.
    std::vector<Component*> updatables;
    bool updatablesHoles = false;
    // Number of RunUpdates calls in progress; while above zero, entries must not change index.
    int iterating = 0;
    std::vector<ObjectId> startQueue;

    int batchDepth = 0;
    std::vector<ObjectId> batchActivated;
};

State& S() {
    static State* s = new State();  // never destroyed: objects may outlive static teardown
    return *s;
}

template <class F>
void Step(const char* what, F&& f) {
    Guarded("[Runtime] exception in ", what, std::forward<F>(f));
}

// An inactive object cuts off its whole subtree. Testing activeSelf is enough because callers
// start from an object whose ancestors are active, or from a scene root.
void CollectActive(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeSelf()) return;
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectActive(t->GetChild(i)->gameObject(), out);
}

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

// The flag is set before the call, so Awake is not entered twice, even if it throws or triggers
// another activation. A disabled component is still awoken; only Enable looks at isEnabled.
void Lifecycle::Awake(Component* c) {
    if (c->awoken || c->IsPendingDestroy()) return;
    c->awoken = true;
    Step("Awake", [&] { c->Awake(); });
}

// Needs an awoken component on an active object. enableCalled pairs each OnEnable with one
// OnDisable and makes repeated calls harmless.
void Lifecycle::Enable(Component* c) {
    if (c->enableCalled || !c->isEnabled || c->IsPendingDestroy() || !c->awoken) return;
    if (!c->owner->activeInHierarchy()) return;
    c->enableCalled = true;
    if (c->updateFlags != UPDATE_NONE && c->updateSlot < 0) {
        c->updateSlot = static_cast<int>(S().updatables.size());
        S().updatables.push_back(c);
    }
    // startQueued keeps a component that is switched off and on again before RunStarts from being
    // queued twice.
    if (!c->started && !c->startQueued) {
        c->startQueued = true;
        S().startQueue.push_back(c->GetInstanceID());
    }
    // Two separate guards, so an exception in the engine's step does not cost the component its
    // own OnEnable.
    Step("OnEnable", [&] { c->OnEnabledInternal(); });
    Step("OnEnable", [&] { c->OnEnable(); });
}

// Mirrors Enable: the component's own callback comes first and the engine's step last. It leaves
// the update list before either, so no later update reaches it.
void Lifecycle::Disable(Component* c) {
    if (!c->enableCalled) return;
    c->enableCalled = false;
    RemoveUpdatable(c);
    Step("OnDisable", [&] { c->OnDisable(); });
    Step("OnDisable", [&] { c->OnDisabledInternal(); });
}

// Only blanks the slot, because a RunUpdates loop may be walking the list; Compact closes the gap
// later.
void Lifecycle::RemoveUpdatable(Component* c) {
    if (c->updateSlot < 0) return;
    S().updatables[static_cast<size_t>(c->updateSlot)] = nullptr;
    S().updatablesHoles = true;
    c->updateSlot = -1;
}

// All Awake calls finish before the first OnEnable, so OnEnable can count on its whole tree being
// awake. Ids are resolved again before each call because callbacks may change the tree, and may
// remove components collected here.
void Lifecycle::Activate(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    for (GameObject* r : roots)
        if (r->activeInHierarchy()) CollectActive(r, objects);
    auto comps = ComponentsOf(objects);
    std::vector<ObjectId> ids;
    ids.reserve(comps.size());
    for (Component* c : comps) ids.push_back(c->GetInstanceID());
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Object::Resolve(id))) Awake(c);
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Object::Resolve(id))) Enable(c);
}

void Lifecycle::RunStarts() {
    // The queue is taken out first, so anything enabled by a Start callback waits for the next
    // RunStarts instead of altering the list being walked.
    auto queue = std::move(S().startQueue);
    S().startQueue.clear();
    for (ObjectId id : queue) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c) continue;
        c->startQueued = false;
        // A component disabled while waiting is dropped without being started; with startQueued
        // cleared, its next Enable queues it again.
        if (c->started || !c->enableCalled) continue;
        c->started = true;
        Step("Start", [&] { c->Start(); });
    }
}

void Lifecycle::RunUpdates(uint8_t flag) {
    auto& u = S().updatables;
    ++S().iterating;
    // Goes by index and reads the size every turn, since a callback may enable components and make
    // the vector grow. A newcomer that has not started is skipped, while one that started earlier
    // and is enabled again takes part in this same pass.
    for (size_t i = 0; i < u.size(); ++i) {
        Component* c = u[i];
        if (!c || !c->started || !(c->updateFlags & flag)) continue;
        switch (flag) {
            case UPDATE:
                Step("Update", [&] { c->Update(); });
                break;
            case LATE_UPDATE:
                Step("LateUpdate", [&] { c->LateUpdate(); });
                break;
            default:
                Step("FixedUpdate", [&] { c->FixedUpdate(); });
                break;
        }
    }
    --S().iterating;
    Compact();
}

// Closes the gaps and renumbers the rest: [A, null, B] becomes [A, B] and B's updateSlot goes from
// 2 to 1. It waits while an update loop runs, as shifted entries would make that loop skip
// components.
void Lifecycle::Compact() {
    if (S().iterating > 0 || !S().updatablesHoles) return;
    auto& u = S().updatables;
    u.erase(std::remove(u.begin(), u.end(), nullptr), u.end());
    for (size_t i = 0; i < u.size(); ++i) u[i]->updateSlot = static_cast<int>(i);
    S().updatablesHoles = false;
}

// OnDestroy is owed only to a component that was awoken; one that never woke is removed silently.
void Lifecycle::DestroyComponentSteps(Component* c) {
    Disable(c);
    if (c->awoken) Step("OnDestroy", [&] { c->OnDestroy(); });
    c->awoken = false;
}

void Lifecycle::FlushOne(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> all;
        CollectAll(go, all);
        // The whole tree is disabled before the first OnDestroy, and nothing is freed until all of
        // them have run, so these callbacks can still reach the rest of the tree. Parents precede
        // children, and within an object the last component goes first.
        for (GameObject* g : all)
            for (auto& c : g->AllComponents()) Disable(c.get());
        for (GameObject* g : all) {
            auto& comps = g->AllComponents();
            for (auto it = comps.rbegin(); it != comps.rend(); ++it)
                if ((*it)->awoken) {
                    (*it)->awoken = false;
                    Component* c = it->get();
                    Step("OnDestroy", [&] { c->OnDestroy(); });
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

// Moves ownership out of the parent's or scene's list before freeing, so destructors run when the
// object is no longer listed there.
void Lifecycle::Erase(GameObject* go) {
    std::unique_ptr<GameObject> owned;
    if (Transform* p = go->transform()->parent()) {
        auto& sib = p->children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == go; });
        if (it != sib.end()) {
            owned = std::move(*it);
            sib.erase(it);
        }
    } else if (go->owningList) {
        owned = go->owningList->TakeRoot(go);
    }
    // Templates are owned by whoever made them; destroying one only marks it.
    owned.reset();
}

void Lifecycle::QueueDestroy(Object* obj) { S().destroyQueue.push_back(obj->GetInstanceID()); }

void Lifecycle::OnActivated(GameObject* go) {
    if (S().batchDepth > 0) {
        S().batchActivated.push_back(go->GetInstanceID());
        return;
    }
    Activate({go});
}

void Lifecycle::OnDeactivated(GameObject* go) {
    std::vector<GameObject*> all;
    CollectAll(go, all);
    for (GameObject* g : all)
        for (auto& c : g->AllComponents()) Disable(c.get());
}

void Lifecycle::OnComponentAdded(Component* c) {
    if (S().batchDepth > 0) {
        // Queues the object, not the component; EndBatch then activates it as a whole, and the
        // awoken and enableCalled flags skip what is already running.
        S().batchActivated.push_back(c->gameObject()->GetInstanceID());
        return;
    }
    Awake(c);
    Enable(c);
}

// On an inactive object nothing runs now; Enable reads the new setting when the object is
// activated.
void Lifecycle::OnComponentEnabledChanged(Component* c) {
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled()) {
        OnComponentAdded(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::BeginBatch() { ++S().batchDepth; }

// Batches nest: with two open, the first EndBatch lowers the depth to 1 and returns, and the
// second activates everything collected. An object recorded several times is activated once, at
// its first position.
void Lifecycle::EndBatch() {
    if (--S().batchDepth > 0) return;
    auto ids = std::move(S().batchActivated);
    S().batchActivated.clear();
    std::vector<GameObject*> roots;
    std::unordered_set<uint64_t> seen;
    for (ObjectId id : ids)
        if (auto* go = static_cast<GameObject*>(Object::Resolve(id)); go && seen.insert(id.Key()).second)
            roots.push_back(go);
    Activate(roots);
}

void Lifecycle::FlushDestroyed() {
    State& s = S();
    // OnDisable and OnDestroy may queue further objects, so this repeats until none are left.
    // Taking the batch out first keeps those additions from disturbing the loop, and resolving
    // each id at its turn skips a child already freed with its parent.
    while (!s.destroyQueue.empty()) {
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (ObjectId id : batch)
            if (Object* obj = Object::Resolve(id)) FlushOne(obj);
    }
    Compact();
}

void Lifecycle::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<GameObject*> all;
    RootHost::ForEach([&](RootList& list) {
        for (GameObject* r : list.GetRootGameObjects())
            if (r->activeSelf()) CollectActive(r, all);
    });
    // Works from a snapshot of ids and checks each component again just before its call, so one
    // that an earlier call disabled or deactivated is left out.
    std::vector<ObjectId> ids;
    for (Component* c : ComponentsOf(all)) ids.push_back(c->GetInstanceID());
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Object::Resolve(id)); c && c->isActiveAndEnabled()) fn(*c);
}

// Pending starts, destructions and activations are dropped without running their callbacks.
void Lifecycle::Reset() {
    State& s = S();
    s.destroyQueue.clear();
    s.updatables.clear();
    s.updatablesHoles = false;
    s.startQueue.clear();
    s.batchDepth = 0;
    s.batchActivated.clear();
}

}  // namespace engine
