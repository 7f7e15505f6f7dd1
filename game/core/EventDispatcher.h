#pragma once
#include <type_traits>
#include <typeindex>

#include "engine/object/Handle.h"
#include "game/core/GenericDispatcher.h"

// The process-wide event hub: handlers run at once, on the publisher's thread, keyed by their target
// object and member function. Components register when enabled and unregister when disabled.
class EventDispatcher {
  public:
    template <class T, class C>
    static void AddListener(C* target, void (C::*fn)(const T&)) {
        static_assert(std::is_base_of_v<IEventArgs, T>);
        auto key = GenericDispatcher::MakeKey(target, fn);
        std::function<void(const IEventArgs&)> wrapper;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            // A destroyed target receives nothing even if it forgot to unregister.
            engine::Handle<C> h(target);
            wrapper = [h, fn](const IEventArgs& a) {
                if (C* c = h.Get()) (c->*fn)(static_cast<const T&>(a));
            };
        } else {
            wrapper = [target, fn](const IEventArgs& a) { (target->*fn)(static_cast<const T&>(a)); };
        }
        Dispatcher().GetOrAdd(typeid(T)).Add(std::move(key), std::move(wrapper));
    }

    template <class T, class C>
    static void RemoveListener(C* target, void (C::*fn)(const T&)) {
        if (auto* l = Dispatcher().Find(typeid(T))) l->Remove(GenericDispatcher::MakeKey(target, fn));
    }

    // A plain function handler, keyed by the function alone.
    template <class T>
    static void AddListener(void (*fn)(const T&)) {
        Dispatcher().GetOrAdd(typeid(T)).Add(GenericDispatcher::MakeKey<void>(nullptr, fn),
                                             [fn](const IEventArgs& a) { fn(static_cast<const T&>(a)); });
    }
    template <class T>
    static void RemoveListener(void (*fn)(const T&)) {
        if (auto* l = Dispatcher().Find(typeid(T))) l->Remove(GenericDispatcher::MakeKey<void>(nullptr, fn));
    }

    template <class T>
    static void Dispatch(const T& payload) {
        static_assert(std::is_base_of_v<IEventArgs, T>);
        if (auto* l = Dispatcher().Find(typeid(T))) l->Invoke(payload);
    }

    template <class T>
    static int ListenerCount() {
        auto* l = Dispatcher().Find(typeid(T));
        return l ? l->Count() : 0;
    }

    static void Clear() { Dispatcher().Clear(); }

  private:
    static GenericDispatcher& Dispatcher() {
        static GenericDispatcher d;
        return d;
    }
};
