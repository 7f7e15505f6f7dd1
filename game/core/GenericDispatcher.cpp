/*
 * Keeps a payload type's handlers in two places: the engine's list, which calls them, and a keyed
 * index that ties a target and function to the list's token. Keyed adds and removals change both
 * together, while handlers added by token live in the list alone. A publish first sweeps out dead
 * targets, then calls the list.
 */
#include "game/core/GenericDispatcher.h"

#include <algorithm>

void GenericDispatcher::Listener::Add(HandlerKey key, Handler fn, std::function<bool()> alive) {
    if (!fn) return;
    auto it = std::find_if(keyed.begin(), keyed.end(), [&](const Keyed& k) { return k.key == key; });
    if (it != keyed.end()) {
        // The same live pair keeps its entry; a dead target's key (its address taken again) is replaced.
        if (!it->alive || it->alive()) return;
        // The old entry leaves both places first, so the replacement joins at the end of the
        // order.
        handlers.Remove(it->token);
        keyed.erase(it);
    }
    const int token = handlers.Add(std::move(fn));
    keyed.push_back({std::move(key), token, std::move(alive)});
}

void GenericDispatcher::Listener::Remove(const HandlerKey& key) {
    auto it = std::find_if(keyed.begin(), keyed.end(), [&](const Keyed& k) { return k.key == key; });
    if (it == keyed.end()) return;
    handlers.Remove(it->token);
    keyed.erase(it);
}

void GenericDispatcher::Listener::Invoke(const IEventArgs& args) {
    // Targets destroyed without unregistering leave nothing behind.
    std::erase_if(keyed, [this](const Keyed& k) {
        if (!k.alive || k.alive()) return false;
        handlers.Remove(k.token);
        return true;
    });
    handlers.Invoke(args);
}

void GenericDispatcher::Listener::Clear() {
    keyed.clear();
    handlers.Clear();
}

GenericDispatcher::Listener* GenericDispatcher::Find(std::type_index type) {
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

void GenericDispatcher::Clear() {
    // Only the listeners are emptied; the map keeps its entries, so listener pointers held by
    // subscriptions stay valid.
    for (auto& [type, listener] : table) listener.Clear();
}
