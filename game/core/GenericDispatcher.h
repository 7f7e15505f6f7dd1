#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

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

    class Listener {
      public:
        Listener() { entries.reserve(8); }
        void Add(HandlerKey key, std::function<void(const IEventArgs&)> fn);
        void Remove(const HandlerKey& key);
        void Invoke(const IEventArgs& args) const;
        int Count() const { return static_cast<int>(entries.size()); }

      private:
        struct Entry {
            HandlerKey key;
            std::function<void(const IEventArgs&)> fn;
        };
        std::vector<Entry> entries;
    };

    GenericDispatcher() { table.reserve(64); }
    Listener* Find(std::type_index type);
    Listener& GetOrAdd(std::type_index type) { return table[type]; }
    void Clear() { table.clear(); }

  private:
    std::unordered_map<std::type_index, Listener> table;
};
