#pragma once
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

// Finds and calls handler interfaces on game objects. Only components that are enabled on an object
// active in the hierarchy receive events.
class ExecuteEvents {
  public:
    template <class Handler>
    using Function = void (Handler::*)(PointerEventData&);

    // Calls fn on every handler of `target`; false when it has none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Function<Handler> fn);

    // The nearest object from `root` up its parents with a live handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root);

    // Execute on GetEventHandler(root); returns the object that handled it, or null.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Function<Handler> fn);

    template <class Handler>
    static bool CanHandle(GameObject* go);

    static bool IsLive(const Component* component);
};

template <class Handler>
bool ExecuteEvents::CanHandle(GameObject* go) {
    if (go == nullptr || !go->activeInHierarchy()) return false;
    for (Component* c : go->GetComponents<Component>())
        if (IsLive(c) && dynamic_cast<Handler*>(c) != nullptr) return true;
    return false;
}

template <class Handler>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, Function<Handler> fn) {
    if (target == nullptr || !target->activeInHierarchy()) return false;
    Handle<GameObject> keep(target);
    bool handled = false;
    // A handler may add or remove components; iterate over a copy.
    auto components = target->GetComponents<Component>();
    for (Component* c : components) {
        if (keep.Get() == nullptr) break;
        if (!IsLive(c)) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) {
            (h->*fn)(data);
            handled = true;
        }
    }
    return handled;
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go != nullptr;) {
        if (CanHandle<Handler>(go)) return go;
        Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

template <class Handler>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& data, Function<Handler> fn) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target != nullptr) Execute<Handler>(target, data, fn);
    return target;
}

}  // namespace engine
