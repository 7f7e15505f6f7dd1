/*
 * Draws one template at random and resolves its handle, which may be empty.
 */
#include "game/presentation/effects/EffectInfor.h"

#include "engine/core/Random.h"

engine::GameObject* EffectInfor::GetEffect() const {
    auto* effect = engine::Random::Pick(effects);
    return effect ? effect->Get() : nullptr;
}
