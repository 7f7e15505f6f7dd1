#include "engine/object/Object.h"

#include "engine/core/Runtime.h"

namespace engine {

Object::Object() : id(Runtime::Register(this)) {}
Object::Object(const Object& other) : name(other.name), id(Runtime::Register(this)) {}
Object::~Object() { Runtime::Unregister(id); }

void Object::Destroy(Object* obj) {
    if (!obj || obj->pendingDestroy) return;
    obj->MarkPendingDestroy();
    Runtime::QueueDestroy(obj);
}

void Object::MarkPendingDestroy() { pendingDestroy = true; }

bool Object::IsAlive(ObjectId id) { return Runtime::IsAlive(id); }
Object* Object::Resolve(ObjectId id) { return Runtime::Resolve(id); }

}  // namespace engine
