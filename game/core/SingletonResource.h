#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonClaim.h"
#include "game/core/TypeName.h"

// A manager created on first use from the template registered under its class name.
template <class T>
class SingletonResource : public engine::Behaviour {
  public:
    static T* Instance() {
        if (!instance) {
            engine::GameObject* tmpl = engine::Resources::Load(TypeName<T>());
            if (!tmpl) {
                engine::Debug::LogError("[SINGLETON] The prefab " + TypeName<T>() +
                                        " could not be found in resource folder!");
                return nullptr;
            }
            engine::GameObject* go = engine::Instantiate(tmpl);
            if (!instance && go) instance = go->GetComponent<T>();
        }
        return instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

    void Awake() final {
        if (ClaimSingletonSlot<T>(instance, static_cast<T*>(this))) OnAwake();
    }
    virtual void OnAwake() {}
    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

  protected:
    static inline engine::Handle<T> instance;
};
