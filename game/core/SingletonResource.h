#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonSlot.h"
#include "game/core/TypeName.h"

// A manager created on first use from the template registered under its class name; the created object
// registers itself in the handed-in context.
template <class T>
class SingletonResource : public SingletonSlot<T> {
  public:
    static T* Instance() {
        if (T* manager = SingletonSlot<T>::Registered()) return manager;
        engine::GameObject* tmpl = engine::Resources::Load(TypeName<T>());
        if (!tmpl) {
            engine::Debug::LogError("[SINGLETON] The prefab " + TypeName<T>() +
                                    " could not be found in resource folder!");
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(tmpl);
        // A template built inactive never ran its creation step: its manager serves all the same.
        if (go && !SingletonSlot<T>::Registered())
            if (T* created = go->GetComponent<T>()) GameContext::Current().Register<T>(created);
        return SingletonSlot<T>::Registered();
    }
    // Every resource singleton starts through OnAwake.
    void Awake() final { SingletonSlot<T>::Awake(); }
};
