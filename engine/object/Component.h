#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Which per-frame callbacks a component class overrides; found at compile time by AddComponent so the
// runtime only calls what exists.
enum UpdateFlags : uint8_t { UPDATE_NONE = 0, UPDATE = 1, LATE_UPDATE = 2, FIXED_UPDATE = 4 };

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in a live scene.
    bool isActiveAndEnabled() const;

    // Lifecycle: Awake, OnEnable, Start before the first Update, then per frame FixedUpdate (per fixed
    // step), Update, LateUpdate; OnDisable on deactivation, OnDestroy last.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Copies the component for Instantiate; set by AddComponent from the concrete type.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Bits a module's classes set in their constructors, so hot walks tell them apart without a cast: a
    // class that names its bit as KIND (and itself as KindClass) is found by KindCast and GetComponent
    // by that bit.
    uint16_t kindBits() const { return kinds; }

  protected:
    uint16_t kinds = 0;

    void MarkPendingDestroy() override;
    // Engine-side steps around the user callbacks (routines stop here, renderers join the drawn list).
    virtual void OnEnabledInternal() {}
    virtual void OnDisabledInternal() {}

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Instantiator;

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    uint8_t updateFlags = UPDATE_NONE;
    bool isEnabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool startQueued = false;
    int updateSlot = -1;
};

// Whether a class has its own kind bit (a subclass inherits its base's KIND but is not its KindClass).
template <class T>
concept HasOwnKind = std::is_same_v<typename T::KindClass, std::remove_const_t<T>>;

// The component as T when its kind bit says so, else null.
template <HasOwnKind T, class C>
T* KindCast(C* c) {
    return c && (c->kindBits() & T::KIND) ? static_cast<T*>(c) : nullptr;
}

// The base for game scripts.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    // Routines are owned by their behaviour; see engine/routine/Routine.h.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  protected:
    void OnDisabledInternal() override;
};

}  // namespace engine
