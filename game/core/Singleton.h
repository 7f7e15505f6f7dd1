#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonClaim.h"
#include "game/core/TypeName.h"

// A manager that lives in a loaded scene (or is created by the start-up driver), reached through one
// static slot per class.
template <class T>
class Singleton : public engine::Behaviour {
  public:
    static T* Instance() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance)
                engine::Debug::LogError("[SINGLETON] The class " + TypeName<T>() +
                                        " could not be found in the scene!");
        }
        return instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

    // The creation step: the first object claims the slot; a second one removes itself.
    void Awake() override {
        if (ClaimSingletonSlot<T>(instance, static_cast<T*>(this))) OnAwake();
    }
    virtual void OnAwake() {}
    // The destruction step empties the slot only when it holds this object: a refused duplicate going
    // away leaves the live manager in place.
    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

  protected:
    static inline engine::Handle<T> instance;
};
