#pragma once
#include <utility>

#include "engine/core/ListenerList.h"

namespace sdk {

// A notification of an SDK on the engine's listener list: listeners connect and get an id to disconnect
// with; a listener may connect or disconnect others while it runs.
template <typename... Args>
class Signal {
  public:
    using Listener = typename engine::ListenerList<Args...>::Fn;

    int Connect(Listener listener) { return listeners.Add(std::move(listener)); }
    void Disconnect(int id) { listeners.Remove(id); }
    void Emit(Args... args) const { listeners.Invoke(args...); }
    void Clear() { listeners.Clear(); }
    size_t Count() const { return static_cast<size_t>(listeners.count()); }

  private:
    engine::ListenerList<Args...> listeners{"[SDK] listener failed"};
};

}  // namespace sdk
