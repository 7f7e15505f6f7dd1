#include "engine/object/Component.h"

#include "engine/core/Runtime.h"
#include "engine/object/GameObject.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other), cloner(other.cloner), updateFlags(other.updateFlags), isEnabled(other.isEnabled) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    Runtime::OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

void Component::MarkPendingDestroy() { pendingDestroy = true; }

}  // namespace engine
