#pragma once
#include <memory>
#include <vector>

namespace engine {

class GameObject;
void DontDestroyOnLoad(GameObject* go);

// Owns a set of root objects: a scene's roots. Objects only know the list they sit in; what a scene adds
// (name, build index, loading) lives in the scene layer.
class RootList {
  public:
    RootList() = default;
    virtual ~RootList();
    RootList(const RootList&) = delete;
    RootList& operator=(const RootList&) = delete;

    int rootCount() const { return static_cast<int>(roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class GameObject;
    friend class Transform;
    friend class Instantiator;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(GameObject* go);

    void AddRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);

    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
