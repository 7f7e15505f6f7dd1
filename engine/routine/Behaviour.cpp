/*
 * Ties routines to a behaviour by its instance id: an inactive one starts nothing and gets an
 * empty handle, and disabling it stops all of them.
 */
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) return {};
    return RoutineScheduler::Start(GetInstanceID(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(GetInstanceID()); }

void Behaviour::OnDisabledInternal() { StopAllRoutines(); }

}  // namespace engine
