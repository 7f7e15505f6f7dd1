#pragma once
#include <utility>

#include "engine/core/ListenerList.h"

namespace engine {

// A list of listeners (button clicks, scroll changes) on the engine's listener list. AddListener returns
// a token for RemoveListener. Listeners are not copied with their component: bind them where the copy
// is made.
template <class... Args>
class UIEvent {
  public:
    using Listener = typename ListenerList<Args...>::Fn;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    int AddListener(Listener fn) { return listeners.Add(std::move(fn)); }
    void RemoveListener(int token) { listeners.Remove(token); }
    void RemoveAllListeners() { listeners.Clear(); }
    int listenerCount() const { return listeners.count(); }
    void Invoke(Args... args) { listeners.Invoke(args...); }

  private:
    ListenerList<Args...> listeners{"[UI] listener failed"};
};

}  // namespace engine
