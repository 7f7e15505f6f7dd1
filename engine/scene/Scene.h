#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
void DontDestroyOnLoad(GameObject* go);

// A loaded scene: its root objects. Roots marked DontDestroyOnLoad move to a scene of their own.
class Scene {
  public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;
    const int buildIndex;

    int rootCount() const { return static_cast<int>(roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;
    friend class Instantiator;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(GameObject* go);

    void AddRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);

    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
