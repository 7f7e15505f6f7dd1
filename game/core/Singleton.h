#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "game/core/SingletonSlot.h"
#include "game/core/TypeName.h"

// A manager that lives in a loaded scene (or is created by the start-up driver). It registers itself in
// the handed-in context when created; Instance is the context's entry for the class.
template <class T>
class Singleton : public SingletonSlot<T> {
  public:
    static T* Instance() {
        T* manager = SingletonSlot<T>::Registered();
        if (!manager)
            engine::Debug::LogError("[SINGLETON] The class " + TypeName<T>() +
                                    " could not be found in the scene!");
        return manager;
    }
};
