#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

// A list of listeners (button clicks, scroll changes). AddListener returns a token for RemoveListener.
// Listeners added or removed during Invoke take effect from the next Invoke. Listeners are not copied
// with their component: bind them where the copy is made.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    int AddListener(Listener fn) {
        listeners.push_back({++lastToken, std::move(fn)});
        return lastToken;
    }
    void RemoveListener(int token) {
        std::erase_if(listeners, [&](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) {
        if (listeners.empty()) return;
        std::vector<Entry> now = listeners;
        for (Entry& e : now) {
            try {
                if (e.fn) e.fn(args...);
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("[UI] listener failed: ") + ex.what());
            }
        }
    }

  private:
    struct Entry {
        int token;
        Listener fn;
    };
    std::vector<Entry> listeners;
    int lastToken = 0;
};

}  // namespace engine
