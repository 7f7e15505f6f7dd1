/*
 * Gives a copied component its settings and passes enable changes on to Lifecycle, which decides
 * what callbacks they cause.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"

namespace engine {

// The owner, the lifecycle flags and updateSlot keep their defaults, so a copy starts unattached
// and not yet awoken.
Component::Component(const Component& other)
    : Object(other),
      kinds(other.kinds),
      cloner(other.cloner),
      updateFlags(other.updateFlags),
      isEnabled(other.isEnabled) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    Lifecycle::OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

void Component::MarkPendingDestroy() { pendingDestroy = true; }

}  // namespace engine
