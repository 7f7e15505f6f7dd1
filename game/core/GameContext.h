#pragma once
#include <cstddef>
#include <vector>

#include "engine/object/Handle.h"

// The managers of a run, one per class, each held by a handle: a destroyed manager reads as missing,
// never as a dangling pointer. Start-up registers the long-lived managers it creates, a scene's managers
// register while they live. The application and every test hand in a context of their own; nothing is
// found by searching the scene.
class GameContext {
  public:
    GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    ~GameContext();

    template <class T>
    void Register(T* manager) {
        Entry(Index<T>()) = engine::Handle<engine::Object>(manager);
    }
    // Empties the class's entry only when it holds this manager, so a refused duplicate going away
    // leaves the serving one in place.
    template <class T>
    void Unregister(const engine::Object* manager) {
        const size_t index = Index<T>();
        if (index < entries.size() && entries[index].GetObject() == manager) entries[index].Reset();
    }
    // The live manager of the class, or null; never searches, creates or logs.
    template <class T>
    T* Get() const {
        const size_t index = Index<T>();
        if (index >= entries.size()) return nullptr;
        return static_cast<T*>(entries[index].GetObject());
    }
    template <class T>
    bool Has() const {
        return Get<T>() != nullptr;
    }
    void Clear() { entries.clear(); }

    // The context handed in by the application or a test; until one is, the run's own.
    static GameContext& Current();
    // Hands this context to everything that asks for a manager from now on (null: back to the run's own).
    // A context going away takes itself back.
    static void Use(GameContext* context);

  private:
    template <class T>
    static size_t Index() {
        static const size_t index = nextIndex++;
        return index;
    }
    engine::HandleBase& Entry(size_t index);

    static inline size_t nextIndex = 0;
    std::vector<engine::HandleBase> entries;
};
