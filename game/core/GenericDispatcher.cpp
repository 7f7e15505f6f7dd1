/*
 * Keeps the handlers of each payload type in the order they were added and calls them in that
 * order.
 */
#include "game/core/GenericDispatcher.h"

#include <algorithm>

void GenericDispatcher::Listener::Add(HandlerKey key, std::function<void(const IEventArgs&)> fn) {
    for (auto& e : entries)
        if (e.key == key) {
            // Adding the same key again replaces the function in its old place, so a handler
            // registered twice runs once.
            e.fn = std::move(fn);
            return;
        }
    entries.push_back({std::move(key), std::move(fn)});
}

void GenericDispatcher::Listener::Remove(const HandlerKey& key) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    if (it != entries.end()) entries.erase(it);
}

void GenericDispatcher::Listener::Invoke(const IEventArgs& args) const {
    // Walk a copy: handlers may add or remove handlers of this payload type while it is published.
    auto snapshot = entries;
    // A handler removed during this walk is still called in it; one added waits for the next
    // publication.
    for (const auto& e : snapshot)
        if (e.fn) e.fn(args);
}

// Unlike GetOrAdd this creates no entry, so publishing a type nobody listens to leaves the table
// unchanged.
GenericDispatcher::Listener* GenericDispatcher::Find(std::type_index type) {
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}
