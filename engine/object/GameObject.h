/*
 * Builds objects and searches them for components by type. Creation and AddComponent are templates
 * because the concrete type is known only there: they record a copy function and the update flags
 * with the component, so Lifecycle and the instantiation code can later work through plain
 * Component pointers. Lookups walk an object's component list, and the tree-wide forms repeat that
 * walk through the transforms, which link parents and children. Components already marked for
 * destruction are passed over by these lookups although they stay in the list until the flush.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"

namespace engine {

class RootList;

// A child object is owned by its parent's transform and a scene root by its RootList, so the
// pointers handed out by Create and the lookups do not own anything. Keep a Handle where the
// reference must outlast a frame.
class GameObject : public Object {
  public:
    // A new object under parent, or at the root of the active scene. Under a template it is part of
    // the template and nothing runs.
    template <class TransformT = Transform>
    static GameObject* Create(std::string objectName, Transform* parent = nullptr) {
        return CreateWith(std::move(objectName), std::make_unique<TransformT>(), &CloneAs<TransformT>,
                          parent);
    }
    // A template: a tree kept inactive outside any scene; the caller (Resources, a test) owns it.
    template <class TransformT = Transform>
    static std::unique_ptr<GameObject> CreateTemplate(std::string objectName) {
        return CreateDetached(std::move(objectName), std::make_unique<TransformT>(), &CloneAs<TransformT>);
    }

    ~GameObject() override;

    Transform* transform() const { return transformComponent; }
    // The root list (scene) the object sits in, through its root; null for a template.
    RootList* rootList() const;
    bool IsTemplate() const { return rootList() == nullptr; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer = 0;
    std::string tag;

    // The raw pointer is taken before ownership moves into AttachComponent. Outside a batch,
    // attaching to a live object can run Awake and OnEnable before this returns, so values they
    // need belong in the constructor arguments.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), &CloneAs<T>, UpdateFlagsOf<T>());
        return raw;
    }

    // Returns the first match in list order. A class with its own kind bit is tested by that bit,
    // others by dynamic_cast; both accept subclasses, since those inherit the bit set by the base
    // constructor.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            T* t;
            if constexpr (HasOwnKind<T>)
                t = KindCast<T>(c.get());
            else
                t = dynamic_cast<T*>(c.get());
            if (t && !c->IsPendingDestroy()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the typed lookups, this includes components pending destruction, so callers filter
    // them where it matters.
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

  private:
    friend class Transform;
    friend class Lifecycle;
    friend class Instantiator;
    friend class RootList;
    friend class Component;

    GameObject() = default;
    static GameObject* CreateWith(std::string objectName, std::unique_ptr<Transform> t,
                                  Component::Cloner cloner, Transform* parent);
    static std::unique_ptr<GameObject> CreateDetached(std::string objectName, std::unique_ptr<Transform> t,
                                                      Component::Cloner cloner);
    // Puts a new tree under parent (or at the root of the active scene) and activates it when live.
    static GameObject* Adopt(std::unique_ptr<GameObject> owned, Transform* parent);
    void AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner, uint8_t flags);
    void MarkPendingDestroy() override;

    // The cast is valid because the function is stored beside a component created as exactly T. A
    // type that cannot be copied still compiles here and yields null when a clone is requested.
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(c));
        else
            return nullptr;
    }
    // The type of &T::Update names the class that declares the function, so it stays a Component
    // member pointer unless T or a base in between overrides it. A class overriding Update and
    // LateUpdate gets 1 | 2 = 3. An override must be accessible from here and not overloaded, or
    // taking its address fails to compile.
    template <class T>
    static constexpr uint8_t UpdateFlagsOf() {
        uint8_t f = UPDATE_NONE;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) f |= UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) f |= LATE_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) f |= FIXED_UPDATE;
        return f;
    }

    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    RootList* owningList = nullptr;  // set on roots of a scene only
    bool isActiveSelf = true;
};

// Searches depth first, the object itself before its children, and stops at the first hit.
// Templates pass the first test because they are in no scene, which leaves activeSelf of the
// descendants to decide.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !IsTemplate()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transformComponent->childCount(); ++i) {
        GameObject* child = transformComponent->GetChild(i)->gameObject();
        if (!includeInactive && !child->activeSelf()) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

// Results come parent before children. Only activeSelf is tested, from this object downwards, so
// an inactive ancestor above the starting object does not empty the result.
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeSelf()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transformComponent->childCount(); ++i)
        for (T* t :
             transformComponent->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts at the object itself and climbs, so the nearest match wins; active state plays no part.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transformComponent; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
