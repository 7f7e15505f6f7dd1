/*
 * Holds the owning pointers of root objects and keeps each root's owningList in step: AddRoot sets
 * it, TakeRoot clears it and passes ownership to the caller.
 */
#include "engine/object/RootList.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

RootList::~RootList() = default;

std::vector<GameObject*> RootList::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (const auto& r : roots) out.push_back(r.get());
    return out;
}

void RootList::AddRoot(std::unique_ptr<GameObject> go) {
    go->owningList = this;
    roots.push_back(std::move(go));
}

std::unique_ptr<GameObject> RootList::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == go; });
    // An object that is not a root here yields null and changes nothing.
    if (it == roots.end()) return nullptr;
    auto out = std::move(*it);
    roots.erase(it);
    out->owningList = nullptr;
    return out;
}

}  // namespace engine
