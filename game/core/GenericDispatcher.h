#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ListenerList.h"
#include "game/core/IEventArgs.h"

// A table from payload type to its listener table.
class GenericDispatcher {
  public:
    // A handler's identity: its target object and its function, so two separately made handler values
    // for the same pair are the same key.
    struct HandlerKey {
        const void* target = nullptr;
        std::string function;
        bool operator==(const HandlerKey&) const = default;
    };

    template <class C, class F>
    static HandlerKey MakeKey(const C* target, F fn) {
        HandlerKey k{target, std::string(sizeof(F), '\0')};
        std::memcpy(k.function.data(), &fn, sizeof(F));
        return k;
    }

    using Handler = std::function<void(const IEventArgs&)>;

    // One payload type's handlers on the engine's listener list, in the order they came. A handler
    // added during a publish is called from the next one on; one removed is not called again. A throw
    // stops the publish and reaches the publisher.
    class Listener {
      public:
        Listener() { keyed.reserve(8); }
        // Under a key: a key already there keeps its entry and place while its target lives. `alive`
        // (optional) says whether the target still exists; a dead target's entry is dropped at the next
        // publish, or replaced by a new registration under its key.
        void Add(HandlerKey key, Handler fn, std::function<bool()> alive = {});
        void Remove(const HandlerKey& key);
        // Without a key: the token is for RemoveToken alone (0 for an empty handler).
        int AddToken(Handler fn) { return handlers.Add(std::move(fn)); }
        void RemoveToken(int token) { handlers.Remove(token); }
        void Invoke(const IEventArgs& args);
        int Count() const { return handlers.count(); }
        // Drops every handler; tokens handed out before never name a later handler.
        void Clear();

      private:
        struct Keyed {
            HandlerKey key;
            int token = 0;
            std::function<bool()> alive;
        };
        std::vector<Keyed> keyed;
        engine::ListenerList<const IEventArgs&> handlers{
            "[Event] handler failed", engine::ListenerList<const IEventArgs&>::OnThrow::PASS};
    };

    GenericDispatcher() { table.reserve(64); }
    Listener* Find(std::type_index type);
    // The table's entries stay where they are for the whole run, so a token's listener never moves.
    Listener& GetOrAdd(std::type_index type) { return table[type]; }
    void Clear();

  private:
    std::unordered_map<std::type_index, Listener> table;
};
