#pragma once
#include <type_traits>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// Deep-copies a tree (a template or a live object): components are copied with their copy constructors,
// handles inside the copied tree are pointed at the copies, then Awake runs over the whole new tree and
// OnEnable after it. The copy goes under parent, or to the root of the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vec3 position, Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent);
}

// Copies the component's whole object and returns the matching component of the copy.
template <class T,
          class = std::enable_if_t<std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>>>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent));
}

// First active object of type T in the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachSceneObject(includeInactive, [&](GameObject& go) {
        for (auto& c : go.AllComponents())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) {
                if (!includeInactive && !c->enabled()) continue;
                found = t;
                return false;
            }
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachSceneObject(includeInactive, [&](GameObject& go) {
        for (auto& c : go.AllComponents())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) {
                if (!includeInactive && !c->enabled()) continue;
                out.push_back(t);
            }
        return true;
    });
    return out;
}

}  // namespace engine
