#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace sdk {

// A notification of an SDK: listeners connect and get an id to disconnect with. Emitting walks a copy,
// so a listener may connect or disconnect others while it runs.
template <typename... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    int Connect(Listener listener) {
        int id = ++lastId;
        listeners.emplace_back(id, std::move(listener));
        return id;
    }

    void Disconnect(int id) {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }

    void Emit(Args... args) const {
        auto copy = listeners;
        for (auto& entry : copy) {
            if (entry.second) entry.second(args...);
        }
    }

    void Clear() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }

  private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

}  // namespace sdk
