#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonSlot.h"
#include "game/core/TypeName.h"

// A manager created on first use from the template registered under its class name.
template <class T>
class SingletonResource : public SingletonSlot<T> {
  public:
    static T* Instance() {
        auto& slot = SingletonSlot<T>::instance;
        if (!slot) {
            engine::GameObject* tmpl = engine::Resources::Load(TypeName<T>());
            if (!tmpl) {
                engine::Debug::LogError("[SINGLETON] The prefab " + TypeName<T>() +
                                        " could not be found in resource folder!");
                return nullptr;
            }
            engine::GameObject* go = engine::Instantiate(tmpl);
            if (!slot && go) slot = go->GetComponent<T>();
        }
        return slot.Get();
    }
    // Every resource singleton starts through OnAwake.
    void Awake() final { SingletonSlot<T>::Awake(); }
};
