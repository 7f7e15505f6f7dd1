#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Points in the frame where modules plug in their work.
enum class FramePhase {
    PRE_FRAME,   // input polling, scripted sessions
    FIXED_STEP,  // after each fixed step's FixedUpdate (trigger contacts)
    LAYOUT,      // after LateUpdate: UI layout
    RENDER,      // drawing
    POST_FRAME,  // after the destroy flush
};

struct RuntimeOptions {
    bool virtualTime = false;
};

// The frame driver and the engine's registries. Frame order: scene loads, PRE_FRAME hooks, Start of new
// behaviours, fixed steps, Update, routines, tweens, LateUpdate, LAYOUT and RENDER hooks, the destroy
// flush, POST_FRAME hooks.
class Runtime {
  public:
    static void Frame(float unscaledDelta);
    // Runs frames of 1/60 s (virtual time) covering the given seconds.
    static void Step(float seconds);
    static void StepFrames(int frames);

    using Hook = std::function<void()>;
    static int AddHook(FramePhase phase, Hook fn);
    static void RemoveHook(int token);

    // Activation batches: objects made or activated inside one get Awake over the whole batch, then
    // OnEnable, when the outermost batch ends (scene builds, Instantiate).
    static void BeginBatch();
    static void EndBatch();

    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationFocus(bool focused);
    static void BroadcastApplicationQuit();

    // Removes every object, scene, hook, tween and routine; the next frame starts clean.
    static void Reset();
    static void FlushDestroyed();

    static int liveObjectCount();

    // Internal registry and lifecycle services used by engine/object.
    static ObjectId Register(Object* obj);
    static void Unregister(ObjectId id);
    static bool IsAlive(ObjectId id);
    static Object* Resolve(ObjectId id);
    static void QueueDestroy(Object* obj);
    static void OnActivated(GameObject* go);     // became active in hierarchy
    static void OnDeactivated(GameObject* go);   // no longer active in hierarchy
    static void OnComponentAdded(Component* c);  // on a live object
    static void OnComponentEnabledChanged(Component* c);
    static void ForEachLiveComponent(const std::function<void(Component&)>& fn);
};

// RAII form of BeginBatch/EndBatch.
class ActivationBatch {
  public:
    ActivationBatch() { Runtime::BeginBatch(); }
    ~ActivationBatch() { Runtime::EndBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
