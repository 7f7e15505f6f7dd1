/*
 * Keeps the raycaster registered with the current EventSystem while enabled; OnDestroy unregisters
 * it even if OnDisable already has.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/input/EventSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() { EventSystem::current().RegisterRaycaster(this); }
void BaseRaycaster::OnDisable() { EventSystem::current().UnregisterRaycaster(this); }
void BaseRaycaster::OnDestroy() { EventSystem::current().UnregisterRaycaster(this); }

}  // namespace engine
