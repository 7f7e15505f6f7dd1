#pragma once
#include <utility>

#include "engine/core/ListenerList.h"

namespace engine {

// An animation notification: the engine's listener list with `+=` to add.
template <class... Args>
class Delegate : public ListenerList<Args...> {
  public:
    Delegate() : ListenerList<Args...>("[SKELETON] listener failed") {}

    Delegate& operator+=(typename ListenerList<Args...>::Fn fn) {
        this->Add(std::move(fn));
        return *this;
    }
};

}  // namespace engine
