#include "game/presentation/sound/EventInfoSound.h"

#include "engine/core/Random.h"

const GameSound* EventInfoSound::GetSound() const {
    if (sounds.empty()) return nullptr;
    return &sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
}
