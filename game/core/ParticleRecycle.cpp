/*
 * Returns a stopped effect to its pool, or destroys it if no pool handed it out.
 */
#include "game/core/ParticleRecycle.h"

#include "game/core/PoolExtension.h"

void ParticleRecycle::OnParticleSystemStopped() { PoolExtension::Recycle(gameObject()); }
