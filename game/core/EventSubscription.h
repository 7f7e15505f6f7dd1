#pragma once
#include <utility>

#include "game/core/GenericDispatcher.h"

// A scoped subscription to the event hub: the handler stays registered while this object lives and is
// removed when it is destroyed, reset or assigned over. A behaviour keeps its subscriptions as members,
// so they never outlive it; a copy holds nothing (a component copied from a template subscribes itself).
class EventSubscription {
  public:
    EventSubscription() = default;
    EventSubscription(GenericDispatcher::Listener* of, int id) : listener(id ? of : nullptr), token(id) {}
    EventSubscription(const EventSubscription&) {}
    EventSubscription& operator=(const EventSubscription& other) {
        if (this != &other) Reset();
        return *this;
    }
    EventSubscription(EventSubscription&& other) noexcept
        : listener(std::exchange(other.listener, nullptr)), token(std::exchange(other.token, 0)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            listener = std::exchange(other.listener, nullptr);
            token = std::exchange(other.token, 0);
        }
        return *this;
    }
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (listener) listener->RemoveToken(token);
        listener = nullptr;
        token = 0;
    }
    bool Active() const { return listener != nullptr; }

  private:
    GenericDispatcher::Listener* listener = nullptr;
    int token = 0;
};
