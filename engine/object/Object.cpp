/*
 * Gives every object a registry slot at construction and clears it at destruction, so an id
 * resolves for as long as the object exists, including while it is pending destruction.
 */
#include "engine/object/Object.h"

#include "engine/core/SlotPool.h"
#include "engine/object/Lifecycle.h"

namespace engine {

namespace {

SlotPool<Object*>& Registry() {
    static auto* pool = new SlotPool<Object*>();  // never destroyed: objects may outlive static teardown
    return *pool;
}

ObjectId Register(Object* obj) {
    auto key = Registry().Insert(obj);
    return {key.index, key.generation};
}

}  // namespace

Object::Object() : instanceId(Register(this)) {}
// pendingDestroy is not copied, so a copy of an object on its way out starts unmarked.
Object::Object(const Object& other) : name(other.name), instanceId(Register(this)) {}
Object::~Object() { Registry().Erase(instanceId.index, instanceId.generation); }

void Object::Destroy(Object* obj) {
    // A second Destroy, or one on a child of an object already destroyed, queues nothing more.
    if (!obj || obj->pendingDestroy) return;
    obj->MarkPendingDestroy();
    Lifecycle::QueueDestroy(obj);
}

void Object::MarkPendingDestroy() { pendingDestroy = true; }

bool Object::IsAlive(ObjectId id) { return Registry().Find(id.index, id.generation) != nullptr; }

Object* Object::Resolve(ObjectId id) {
    Object** slot = Registry().Find(id.index, id.generation);
    return slot ? *slot : nullptr;
}

int Object::liveCount() { return Registry().live(); }

}  // namespace engine
