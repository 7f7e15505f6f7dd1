/*
 * Builds object trees, hangs them under a parent or a root list, and tells the lifecycle when part
 * of a tree goes live or dark. An object is first made detached with its transform, then adopted,
 * and activation follows once the links exist. Ownership runs downward: a transform owns its child
 * objects and an object owns its components.
 */
#include "engine/object/GameObject.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/RootHost.h"
#include "engine/object/RootList.h"

namespace engine {

// Components go from the back, so the transform, added first, is destroyed last.
GameObject::~GameObject() {
    // The transform owns the children: destroy them before the other components go.
    if (transformComponent)
        while (!transformComponent->children.empty()) transformComponent->children.pop_back();
    while (!components.empty()) components.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string objectName, std::unique_ptr<Transform> t,
                                                       Component::Cloner cloner) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->name = std::move(objectName);
    go->transformComponent = t.get();
    t->owner = go.get();
    t->cloner = cloner;
    go->components.push_back(std::move(t));
    return go;
}

GameObject* GameObject::CreateWith(std::string objectName, std::unique_ptr<Transform> t,
                                   Component::Cloner cloner, Transform* parent) {
    return Adopt(CreateDetached(std::move(objectName), std::move(t), cloner), parent);
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> owned, Transform* parent) {
    GameObject* go = owned.get();
    if (parent) {
        go->transformComponent->parentTransform = parent;
        parent->children.push_back(std::move(owned));
    } else {
        RootHost::Active().AddRoot(std::move(owned));
    }
    go->transformComponent->MarkDirty();
    // The links must be in place first: activeInHierarchy climbs them to the root's owningList,
    // which is null under a template, so nothing runs there.
    if (go->activeInHierarchy()) Lifecycle::OnActivated(go);
    return go;
}

RootList* GameObject::rootList() const {
    const GameObject* go = this;
    while (go->transformComponent->parentTransform) go = go->transformComponent->parentTransform->owner;
    return go->owningList;
}

bool GameObject::activeInHierarchy() const {
    const GameObject* go = this;
    while (true) {
        if (!go->isActiveSelf) return false;
        Transform* p = go->transformComponent->parentTransform;
        if (!p) return go->owningList != nullptr;
        go = p->owner;
    }
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf == value) return;
    // Read on both sides of the write: under an inactive parent both are false and neither
    // callback runs.
    bool was = activeInHierarchy();
    isActiveSelf = value;
    bool now = activeInHierarchy();
    if (was && !now) Lifecycle::OnDeactivated(this);
    if (!was && now) Lifecycle::OnActivated(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cl, uint8_t flags) {
    c->owner = this;
    c->cloner = cl;
    c->updateFlags = flags;
    Component* raw = c.get();
    components.push_back(std::move(c));
    if (activeInHierarchy()) Lifecycle::OnComponentAdded(raw);
}

// The whole subtree is marked at once, so lookups skip it before the flush; only the object passed
// to Destroy is queued.
void GameObject::MarkPendingDestroy() {
    pendingDestroy = true;
    for (auto& c : components) c->pendingDestroy = true;
    for (auto& child : transformComponent->children) child->MarkPendingDestroy();
}

}  // namespace engine
