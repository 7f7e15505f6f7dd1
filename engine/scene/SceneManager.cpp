/*
 * Replaces scenes by running builder functions registered under a name. Loading destroys the roots
 * of the current scenes, flushes the destroyed objects, makes a fresh Scene, runs its builder and
 * then tells the listeners; LoadScene does this in one call, while LoadSceneAsync queues a request
 * that ProcessPending carries out over two calls. All state sits in one SceneState, where the
 * DontDestroyOnLoad scene is kept apart from the list that loading clears.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/ActivationBatch.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RootHost.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Registered {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
};

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    int stage = 0;  // 0: unload old roots this frame; 1: build on the next
};

// Tells the object layer where roots go: the active scene, and which scenes are loaded.
class SceneRoots final : public RootHost {
  public:
    RootList& ActiveRoots() override { return SceneManager::GetActiveScene(); }
    void ForEachLoaded(const std::function<void(RootList&)>& fn) override {
        for (Scene* sc : SceneManager::LoadedScenes()) fn(*sc);
    }
};

struct SceneState {
    SceneState() { RootHost::Install(&roots); }
    SceneRoots roots;
    std::vector<Registered> registered;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::unique_ptr<Scene> ddol;
    std::vector<PendingLoad> pending;
    std::map<int, SceneManager::SceneLoadedListener> listeners;
    int nextToken = 1;
};

SceneState& SS() {
    static SceneState* s = new SceneState();  // never destroyed: objects may outlive static teardown
    return *s;
}

// Points into the registered vector, so the result is good only until the next RegisterScene;
// callers that run a builder copy it first.
const Registered* FindRegistered(std::string_view name) {
    for (auto& r : SS().registered)
        if (r.name == name) return &r;
    return nullptr;
}

// The DontDestroyOnLoad scene is not in this list, which is what spares its roots.
void UnloadAllButSurvivors() {
    for (auto& sc : SS().scenes)
        for (GameObject* r : sc->GetRootGameObjects()) Object::Destroy(r);
}

void BuildScene(const Registered& reg) {
    // Objects marked for destruction go while their scene still exists; the clear below deletes
    // the scenes.
    Lifecycle::FlushDestroyed();
    auto& s = SS();
    s.scenes.clear();
    s.scenes.push_back(std::make_unique<Scene>(reg.name, reg.buildIndex));
    s.active = s.scenes.back().get();
    {
        // The block ends the batch before the listeners are called. A builder that throws leaves a
        // partly built scene, which stays active and is still announced.
        ActivationBatch batch;
        try {
            reg.builder(*s.active);
        } catch (const std::exception& e) {
            Debug::LogError("[SceneManager] building " + reg.name + " failed: " + e.what());
        }
    }
    Debug::Log("[SceneManager] scene " + reg.name + " loaded");
    // Listeners run from a copy, so they may add or remove listeners; the change counts from the
    // next load.
    auto listeners = s.listeners;
    for (auto& [token, fn] : listeners) fn(*s.active, reg.buildIndex);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    auto& reg = SS().registered;
    reg.erase(std::remove_if(reg.begin(), reg.end(), [&](auto& r) { return r.name == name; }), reg.end());
    reg.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return FindRegistered(name) != nullptr; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!FindRegistered(name)) {
        Debug::LogError("[SceneManager] no scene named " + std::string(name));
        // Done does not mean loaded: an unknown name gives a finished operation with progress
        // still 0.
        op->isDone = true;
        return op;
    }
    SS().pending.push_back({std::string(name), op, 0});
    return op;
}

bool SceneManager::LoadScene(std::string_view name) {
    const Registered* reg = FindRegistered(name);
    if (!reg) {
        Debug::LogError("[SceneManager] no scene named " + std::string(name));
        return false;
    }
    Registered copy = *reg;
    UnloadAllButSurvivors();
    BuildScene(copy);
    return true;
}

Scene& SceneManager::GetActiveScene() {
    auto& s = SS();
    if (!s.active) {
        // Roots made before any load need a home, so an empty scene with index -1 is created on
        // demand.
        s.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        s.active = s.scenes.back().get();
    }
    return *s.active;
}

bool SceneManager::IsLoading() { return !SS().pending.empty(); }

int SceneManager::AddSceneLoadedListener(SceneLoadedListener fn) {
    int token = SS().nextToken++;
    SS().listeners[token] = std::move(fn);
    return token;
}

void SceneManager::RemoveSceneLoadedListener(int token) { SS().listeners.erase(token); }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& sc : SS().scenes) out.push_back(sc.get());
    if (SS().ddol) out.push_back(SS().ddol.get());
    return out;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& s = SS();
    if (!s.ddol) s.ddol = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *s.ddol;
}

// Handles only the front request, one stage per call: with A and B queued, calls 1 and 2 load A
// and calls 3 and 4 load B.
void SceneManager::ProcessPending() {
    auto& s = SS();
    if (s.pending.empty()) return;
    PendingLoad& p = s.pending.front();
    if (p.stage == 0) {
        // This frame the old roots go (at the flush); the new scene is built at the next frame boundary.
        UnloadAllButSurvivors();
        p.stage = 1;
        p.op->progress = 0.5f;
        return;
    }
    // Taken off the queue before building, because a builder or listener may queue another load
    // and move the vector's elements.
    PendingLoad done = std::move(p);
    s.pending.erase(s.pending.begin());
    if (const Registered* reg = FindRegistered(done.name)) {
        Registered copy = *reg;
        BuildScene(copy);
    }
    done.op->progress = 1;
    done.op->isDone = true;
}

// Registered builders and the token counter survive, so old tokens are not handed out again.
void SceneManager::Reset() {
    auto& s = SS();
    s.pending.clear();
    s.scenes.clear();
    s.ddol.reset();
    s.active = nullptr;
    s.listeners.clear();
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* t = go->transform();
    if (t->parent()) {
        Debug::LogWarning("[SceneManager] DontDestroyOnLoad only works for root objects: " + go->name);
        return;
    }
    auto* from = dynamic_cast<Scene*>(go->rootList());
    Scene& ddol = SceneManager::DontDestroyOnLoadScene();
    if (!from || from == &ddol) return;
    ddol.AddRoot(from->TakeRoot(go));
}

}  // namespace engine
