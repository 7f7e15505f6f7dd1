#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list, called in the order listeners were added.
template <class... Args>
class Delegate {
  public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        if (!fn) return 0;
        listeners.push_back({++lastToken, std::move(fn)});
        return lastToken;
    }
    void Remove(int token) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->token == token) {
                listeners.erase(it);
                return;
            }
    }
    Delegate& operator+=(Fn fn) {
        Add(std::move(fn));
        return *this;
    }
    void Clear() { listeners.clear(); }
    bool empty() const { return listeners.empty(); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        if (listeners.size() == 1) {
            Fn fn = listeners.front().fn;
            fn(args...);
            return;
        }
        auto copy = listeners;
        for (auto& l : copy) l.fn(args...);
    }

  private:
    struct Listener {
        int token;
        Fn fn;
    };
    std::vector<Listener> listeners;
    int lastToken = 0;
};

}  // namespace engine
