#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/core/TypeName.h"

// The one static slot per class behind the scene and resource singletons. The creation step: the first
// object claims the slot (and runs OnAwake); a different second one warns and removes its whole object.
// The destruction step empties the slot only when it holds this object, so a refused duplicate going away
// leaves the live manager in place.
template <class T>
class SingletonSlot : public engine::Behaviour {
  public:
    static bool HasInstance() { return static_cast<bool>(instance); }

    void Awake() override {
        if (!instance) {
            instance = static_cast<T*>(this);
            OnAwake();
        } else if (instance.Get() != static_cast<T*>(this)) {
            engine::Debug::LogWarning("[SINGLETON] There is more than one instance of class " +
                                      TypeName<T>() + " in the scene!");
            engine::Object::Destroy(gameObject());
        }
    }
    virtual void OnAwake() {}
    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

  protected:
    static inline engine::Handle<T> instance;
};
