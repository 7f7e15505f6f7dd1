/*
 * Treats a component as live only if non-null, enabled and not being destroyed.
 */
#include "engine/input/ExecuteEvents.h"

namespace engine {

bool ExecuteEvents::IsLive(const Component* component) {
    return component != nullptr && !component->IsPendingDestroy() && component->isActiveAndEnabled();
}

}  // namespace engine
