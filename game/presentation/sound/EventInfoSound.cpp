/*
 * Draws afresh on each call; the class remembers no earlier pick.
 */
#include "game/presentation/sound/EventInfoSound.h"

#include "engine/core/Random.h"

const GameSound* EventInfoSound::GetSound() const { return engine::Random::Pick(sounds); }
