#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonSlot.h"
#include "game/core/TypeName.h"

// A manager that lives in a loaded scene (or is created by the start-up driver), reached through one
// static slot per class.
template <class T>
class Singleton : public SingletonSlot<T> {
  public:
    static T* Instance() {
        auto& slot = SingletonSlot<T>::instance;
        if (!slot) {
            slot = engine::FindObjectOfType<T>();
            if (!slot)
                engine::Debug::LogError("[SINGLETON] The class " + TypeName<T>() +
                                        " could not be found in the scene!");
        }
        return slot.Get();
    }
};
