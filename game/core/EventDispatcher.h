#pragma once
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/object/Handle.h"
#include "game/core/EventSubscription.h"
#include "game/core/GenericDispatcher.h"

// The process-wide event hub: handlers run at once, on the publisher's thread, keyed by their target
// object and member function. Components register when enabled and unregister when disabled, or hold
// the scoped subscription Subscribe returns.
class EventDispatcher {
  public:
    template <class T, class C>
    static void AddListener(C* target, void (C::*fn)(const T&)) {
        static_assert(std::is_base_of_v<IEventArgs, T>);
        auto key = GenericDispatcher::MakeKey(target, fn);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            // A destroyed target receives nothing even if it forgot to unregister, and its entry goes.
            engine::Handle<C> h(target);
            Dispatcher().GetOrAdd(typeid(T)).Add(std::move(key), Wrap<T>(h, fn),
                                                 [h] { return h.Get() != nullptr; });
        } else {
            Dispatcher().GetOrAdd(typeid(T)).Add(std::move(key), [target, fn](const IEventArgs& a) {
                (target->*fn)(static_cast<const T&>(a));
            });
        }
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

    // A handler registered for as long as the returned subscription lives (nothing for an empty one).
    template <class T>
    [[nodiscard]] static EventSubscription Subscribe(std::function<void(const T&)> fn) {
        static_assert(std::is_base_of_v<IEventArgs, T>);
        if (!fn) return {};
        GenericDispatcher::Listener& l = Dispatcher().GetOrAdd(typeid(T));
        return {&l, l.AddToken([fn = std::move(fn)](const IEventArgs& a) { fn(static_cast<const T&>(a)); })};
    }
    // A component's member function, called through a handle: never after the component is gone.
    template <class T, class C>
    [[nodiscard]] static EventSubscription Subscribe(C* target, void (C::*fn)(const T&)) {
        static_assert(std::is_base_of_v<engine::Object, C>);
        GenericDispatcher::Listener& l = Dispatcher().GetOrAdd(typeid(T));
        return {&l, l.AddToken(Wrap<T>(engine::Handle<C>(target), fn))};
    }

    // Several member functions of one component at once, e.g. in its enabling step; clearing the
    // list ends them all.
    template <class C, class... Fns>
    [[nodiscard]] static std::vector<EventSubscription> SubscribeAll(C* target, Fns... fns) {
        std::vector<EventSubscription> all;
        all.reserve(sizeof...(fns));
        (all.push_back(Subscribe(target, fns)), ...);
        return all;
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
    template <class T, class C>
    static GenericDispatcher::Handler Wrap(engine::Handle<C> h, void (C::*fn)(const T&)) {
        return [h, fn](const IEventArgs& a) {
            if (C* c = h.Get()) (c->*fn)(static_cast<const T&>(a));
        };
    }
    // Never destroyed: subscriptions held by objects that outlive main may still let go of it.
    static GenericDispatcher& Dispatcher() {
        static GenericDispatcher* d = new GenericDispatcher();
        return *d;
    }
};
