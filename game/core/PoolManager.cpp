/*
 * Reuses copies of template objects instead of creating and destroying them each time. Spawned
 * finds or makes the template's pool, TakeOut supplies a copy, and templateOf records which
 * template it came from. Recycle follows that record back to the pool and TakeBack queues the copy
 * again. Without a manager instance or a template, nothing is pooled and Spawned returns null.
 */
#include "game/core/PoolManager.h"

#include <algorithm>

#include "engine/object/Instantiate.h"
#include "game/core/IPoolable.h"

using engine::GameObject;
using engine::Handle;

namespace {
// Both tables use instance IDs as keys, so they hold no pointer to an object that may be
// destroyed.
uint64_t Key(const engine::Object* o) { return o->GetInstanceID().Key(); }

template <class F>
void ForEachPoolable(GameObject* go, F&& f) {
    for (IPoolable* p : go->GetComponentsInChildren<IPoolable>(true)) f(p);
}
}  // namespace

void PoolManager::CreatePool(GameObject* tmpl, int capacity) {
    PoolManager* pm = Instance();
    // A template that already has a pool is left as it is, whatever capacity is asked for.
    if (!pm || !tmpl || pm->pools.count(Key(tmpl))) return;
    Pool& pool = pm->pools[Key(tmpl)];
    pool.templ = tmpl;
    pool.parent = pm->transform();
    for (int i = 0; i < capacity; ++i) {
        GameObject* copy = engine::Instantiate(tmpl, pm->transform());
        // Copies wait inactive and hear no OnSpawned until TakeOut hands them out.
        copy->SetActive(false);
        pool.recycles.push_back(copy);
    }
}

bool PoolManager::IsPooled(GameObject* tmpl) {
    PoolManager* pm = Instance();
    return pm && tmpl && pm->pools.count(Key(tmpl)) > 0;
}

const PoolManager::Pool* PoolManager::GetPool(GameObject* tmpl) {
    PoolManager* pm = Instance();
    if (!pm || !tmpl) return nullptr;
    auto it = pm->pools.find(Key(tmpl));
    return it == pm->pools.end() ? nullptr : &it->second;
}

GameObject* PoolManager::TakeOut(Pool& pool) {
    GameObject* go = nullptr;
    // An idle copy may have been destroyed while it waited, so empty handles and objects about to
    // be destroyed are dropped until a live one is found.
    while (!pool.recycles.empty() && !go) {
        go = pool.recycles.front().Get();
        pool.recycles.pop_front();
        if (go && go->IsPendingDestroy()) go = nullptr;
    }
    // With no idle copy left the pool grows by one; capacity sets only the starting stock, not a
    // limit.
    if (!go) go = engine::Instantiate(pool.templ.Get());
    go->SetActive(true);
    pool.spawns.push_back(go);
    // The object is already active and listed as spawned when its components are told.
    ForEachPoolable(go, [](IPoolable* p) { p->OnSpawned(); });
    return go;
}

GameObject* PoolManager::Spawned(GameObject* tmpl, bool autoPool) {
    PoolManager* pm = Instance();
    if (!pm || !tmpl) return nullptr;
    if (autoPool && !pm->pools.count(Key(tmpl))) CreatePool(tmpl, 4);
    auto it = pm->pools.find(Key(tmpl));
    // Reached when autoPool is false and the template has no pool. The copy gets no record in
    // templateOf, so Recycle will destroy it.
    if (it == pm->pools.end()) return engine::Instantiate(tmpl);
    GameObject* go = pm->TakeOut(it->second);
    // Recycle needs this record to find the pool, since the object itself does not know its
    // template.
    pm->templateOf[Key(go)] = Key(tmpl);
    return go;
}

void PoolManager::TakeBack(Pool& pool, GameObject* go) {
    go->SetActive(false);
    if (engine::Transform* parent = pool.parent.Get()) go->transform()->SetParent(parent, false);
    auto it = std::find_if(pool.spawns.begin(), pool.spawns.end(), [&](auto& h) { return h.Get() == go; });
    // Only an object listed as spawned is queued and told, so it cannot enter the idle queue
    // twice.
    if (it == pool.spawns.end()) return;
    pool.spawns.erase(it);
    pool.recycles.push_back(go);
    ForEachPoolable(go, [](IPoolable* p) { p->OnRecycled(); });
}

void PoolManager::Recycle(GameObject* target) {
    if (!target) return;
    PoolManager* pm = Instance();
    if (!pm) return;
    auto known = pm->templateOf.find(Key(target));
    if (known != pm->templateOf.end()) {
        auto pool = pm->pools.find(known->second);
        if (pool != pm->pools.end()) {
            pm->TakeBack(pool->second, target);
            // Idle copies have no record; Spawned writes a new one when the copy goes out again.
            pm->templateOf.erase(known);
            return;
        }
    }
    // Not handed out by a pool: the caller is done with it, so it goes.
    engine::Object::Destroy(target);
}

// Destroys the idle copies and also those still in use. The emptied pool stays in the table, so
// IsPooled remains true and a later spawn makes new copies from the template.
void PoolManager::Destroy(GameObject* tmpl) {
    PoolManager* pm = Instance();
    if (!pm || !tmpl) return;
    auto it = pm->pools.find(Key(tmpl));
    if (it == pm->pools.end()) return;
    Pool& pool = it->second;
    auto forget = [&](Handle<GameObject>& h) {
        if (GameObject* go = h.Get()) {
            // The record goes first, while the object can still give its key.
            pm->templateOf.erase(Key(go));
            engine::Object::Destroy(go);
        }
    };
    for (auto& h : pool.spawns) forget(h);
    for (auto& h : pool.recycles) forget(h);
    pool.spawns.clear();
    pool.recycles.clear();
}
