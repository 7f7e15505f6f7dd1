/*
 * Copies object trees and walks the loaded scenes. CloneTree builds the copy detached and records
 * old id to new object in the context; handles copied on the way register themselves there, and
 * Remap then points those that refer into the tree at the copies. Only after that is the copy
 * adopted, so callbacks see finished links. Activation waits for the batch to end.
 */
#include "engine/object/Instantiate.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/object/ActivationBatch.h"
#include "engine/object/CloneContext.h"
#include "engine/object/RootHost.h"
#include "engine/object/RootList.h"

namespace engine {

thread_local CloneContext* CloneContext::current = nullptr;

void CloneContext::Track(HandleBase* h) { tracked.insert(h); }
void CloneContext::Untrack(HandleBase* h) { tracked.erase(h); }

void CloneContext::Remap() {
    for (HandleBase* h : tracked) {
        auto it = map.find(h->id.Key());
        // A target outside the copied tree has no entry and keeps its old value. Copying A with
        // child B: a handle in A to B becomes one to the new B, while a handle to an outside C
        // stays on C.
        if (it == map.end()) continue;
        h->ptr = it->second;
        h->id = it->second->GetInstanceID();
    }
}

// Moves arrive here too, as the move constructor delegates, so a handle relocated during the copy
// is tracked at its new address while the destructor drops the old one.
HandleBase::HandleBase(const HandleBase& o) : ptr(o.ptr), id(o.id) {
    if (CloneContext::current) CloneContext::current->Track(this);
}

HandleBase::~HandleBase() {
    if (CloneContext::current) CloneContext::current->Untrack(this);
}

class Instantiator {
  public:
    static std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneContext& ctx) {
        std::unique_ptr<GameObject> go(new GameObject());
        go->name = src.name;
        go->layer = src.layer;
        go->tag = src.tag;
        go->isActiveSelf = src.isActiveSelf;
        ctx.map[src.GetInstanceID().Key()] = go.get();
        for (const auto& comp : src.components) {
            if (comp->IsPendingDestroy()) continue;
            std::unique_ptr<Component> copy = comp->cloner ? comp->cloner(*comp) : nullptr;
            if (!copy) {
                Debug::LogWarning("[Instantiate] a component of " + src.name + " cannot be copied; skipped");
                continue;
            }
            copy->owner = go.get();
            ctx.map[comp->GetInstanceID().Key()] = copy.get();
            if (comp.get() == src.transformComponent)
                go->transformComponent = static_cast<Transform*>(copy.get());
            go->components.push_back(std::move(copy));
        }
        for (const auto& child : src.transformComponent->children) {
            if (child->IsPendingDestroy()) continue;
            auto c = CloneTree(*child, ctx);
            c->transformComponent->parentTransform = go->transformComponent;
            go->transformComponent->children.push_back(std::move(c));
        }
        return go;
    }

    static GameObject* Run(const GameObject* original, Transform* parent, CloneContext& ctx) {
        // Declared first so that it closes last, after Adopt has queued the new root.
        ActivationBatch batch;
        std::unique_ptr<GameObject> copy;
        {
            CloneContext::Scope scope(ctx);
            copy = CloneTree(*original, ctx);
            ctx.Remap();
        }
        return GameObject::Adopt(std::move(copy), parent);
    }
};

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("[Instantiate] the object to copy is null");
        return nullptr;
    }
    CloneContext ctx;
    return Instantiator::Run(original, parent, ctx);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Transform* parent) {
    // Outside a batch, Awake and OnEnable have already run before the position is set.
    GameObject* go = Instantiate(original, parent);
    if (go) go->transform()->SetPosition(position);
    return go;
}

Component* detail::InstantiateComponent(const Component* original, Transform* parent) {
    if (!original || !original->gameObject()) {
        Debug::LogError("[Instantiate] the component to copy is null");
        return nullptr;
    }
    CloneContext ctx;
    Instantiator::Run(original->gameObject(), parent, ctx);
    auto it = ctx.map.find(original->GetInstanceID().Key());
    // Null when the component was skipped during the copy; the rest of the copied object exists
    // all the same.
    return it == ctx.map.end() ? nullptr : static_cast<Component*>(it->second);
}

void detail::ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    std::function<bool(GameObject&)> walk = [&](GameObject& go) -> bool {
        // True means carry on: the object and its subtree are skipped but the search continues.
        if (go.IsPendingDestroy()) return true;
        if (!includeInactive && !go.activeSelf()) return true;
        if (!visit(go)) return false;
        Transform* t = go.transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (!walk(*t->GetChild(i)->gameObject())) return false;
        return true;
    };
    // The callback given to ForEach returns nothing and cannot stop it, so this flag turns the
    // remaining roots into no-ops.
    bool going = true;
    RootHost::ForEach([&](RootList& list) {
        for (GameObject* r : list.GetRootGameObjects())
            if (going && !walk(*r)) going = false;
    });
}

}  // namespace engine
