#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// Scenes are built by registered builder functions (our scene files).
class SceneManager {
  public:
    static void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    // Destroys every root not marked DontDestroyOnLoad, builds the new scene on a following frame, makes
    // it active and raises sceneLoaded(scene, buildIndex). Unknown names are logged and ignored.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Immediate form for tests and start-up: same steps, in this call.
    static bool LoadScene(std::string_view name);
    static Scene& GetActiveScene();
    static bool IsLoading();

    using SceneLoadedListener = std::function<void(Scene&, int buildIndex)>;
    static int AddSceneLoadedListener(SceneLoadedListener fn);
    static void RemoveSceneLoadedListener(int token);

    // Every loaded scene, the DontDestroyOnLoad scene included.
    static std::vector<Scene*> LoadedScenes();
    static Scene& DontDestroyOnLoadScene();

    // Called by the runtime at the start of every frame.
    static void ProcessPending();
    static void Reset();
};

void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
