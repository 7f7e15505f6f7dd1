#include "game/presentation/effects/EffectInfor.h"

#include "engine/core/Random.h"

engine::GameObject* EffectInfor::GetEffect() const {
    if (effects.empty()) return nullptr;
    return effects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(effects.size())))].Get();
}
