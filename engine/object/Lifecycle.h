#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// The components' lifecycle: Awake and OnEnable on activation, Start before the first update, the
// per-frame update lists, OnDisable, and the end-of-frame destroy flush with OnDestroy. The frame loop
// decides when each step runs.
class Lifecycle {
  public:
    // Activation batches: objects made or activated inside one get Awake over the whole batch, then
    // OnEnable, when the outermost batch ends (scene builds, Instantiate).
    static void BeginBatch();
    static void EndBatch();

    static void OnActivated(GameObject* go);     // became active in hierarchy
    static void OnDeactivated(GameObject* go);   // no longer active in hierarchy
    static void OnComponentAdded(Component* c);  // on a live object
    static void OnComponentEnabledChanged(Component* c);
    static void QueueDestroy(Object* obj);

    static void RunStarts();
    // Update, LateUpdate or FixedUpdate (one of the UpdateFlags) of every started, enabled component.
    static void RunUpdates(uint8_t flag);
    // Removes what was destroyed; objects destroyed meanwhile join until none is left.
    static void FlushDestroyed();
    // Active and enabled components of the loaded scenes; safe against destruction inside fn.
    static void ForEachLiveComponent(const std::function<void(Component&)>& fn);
    // Drops every queue; the objects themselves go with their scenes.
    static void Reset();

  private:
    static void Awake(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void RemoveUpdatable(Component* c);
    static void Activate(const std::vector<GameObject*>& roots);
    static void Compact();
    static void DestroyComponentSteps(Component* c);
    static void FlushOne(Object* obj);
    static void Erase(GameObject* go);
};

}  // namespace engine
