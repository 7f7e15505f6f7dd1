#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/core/TypeName.h"

// The creation step shared by the scene and resource singletons: the first object claims the slot and
// reports true (it then runs OnAwake); a different second object warns and removes its whole object.
template <class T>
bool ClaimSingletonSlot(engine::Handle<T>& slot, T* self) {
    if (!slot) {
        slot = self;
        return true;
    }
    if (slot.Get() != self) {
        engine::Debug::LogWarning("[SINGLETON] There is more than one instance of class " + TypeName<T>() +
                                  " in the scene!");
        engine::Object::Destroy(self->gameObject());
    }
    return false;
}
