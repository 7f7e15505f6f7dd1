/*
 * Declares the pool table and the calls that move copies between a pool's two lists. A copy is in
 * spawns while it is out and in recycles while it waits. The public calls are static and find the
 * manager through Instance, so callers need no reference to it.
 */
#pragma once
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "game/core/Singleton.h"

// One pool per template: idle copies wait inactive under the pool manager and are handed out first in,
// first out.
class PoolManager : public Singleton<PoolManager> {
  public:
    // Outsiders can read only the template and the counts; the lists change only through
    // PoolManager, which keeps them in step with templateOf.
    class Pool {
      public:
        engine::GameObject* Template() const { return templ.Get(); }
        // Copies destroyed elsewhere, without Recycle, are still counted, because their handles
        // stay in the list.
        int SpawnedCount() const { return static_cast<int>(spawns.size()); }
        int RecycledCount() const { return static_cast<int>(recycles.size()); }
        int ToltalCount() const { return SpawnedCount() + RecycledCount(); }

      private:
        friend class PoolManager;
        engine::Handle<engine::GameObject> templ;
        engine::Handle<engine::Transform> parent;
        std::vector<engine::Handle<engine::GameObject>> spawns;
        // Returned copies join at the back and are taken from the front, so the one that has
        // waited longest goes out first.
        std::deque<engine::Handle<engine::GameObject>> recycles;
    };

    static void CreatePool(engine::GameObject* tmpl, int capacity);
    static bool IsPooled(engine::GameObject* tmpl);
    static engine::GameObject* Spawned(engine::GameObject* tmpl, bool autoPool = true);
    static void Recycle(engine::GameObject* target);
    static void Destroy(engine::GameObject* tmpl);
    static const Pool* GetPool(engine::GameObject* tmpl);

    // Pools the component's whole object and returns the same component type from the copy, or
    // null if there is none.
    template <class T>
    static T* Spawn(T* tmpl, bool autoPool = true) {
        if (!tmpl) return nullptr;
        engine::GameObject* go = Spawned(tmpl->gameObject(), autoPool);
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static void Recycle(T* target) {
        if (target) Recycle(target->gameObject());
    }

  private:
    engine::GameObject* TakeOut(Pool& pool);
    void TakeBack(Pool& pool, engine::GameObject* go);
    std::unordered_map<uint64_t, Pool> pools;
    // Maps the key of a copy that is out to the key of its template, which is its pool's key in
    // pools.
    std::unordered_map<uint64_t, uint64_t> templateOf;
};
