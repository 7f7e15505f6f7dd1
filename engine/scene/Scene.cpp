/*
 * Keeps a scene's owned root objects, with each root's rootScene pointer set on adding and cleared
 * on taking, so the two must change together.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (const auto& r : roots) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
    go->rootScene = this;
    roots.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == go; });
    // An object that is not a root here yields null and changes nothing.
    if (it == roots.end()) return nullptr;
    auto out = std::move(*it);
    roots.erase(it);
    out->rootScene = nullptr;
    return out;
}

}  // namespace engine
