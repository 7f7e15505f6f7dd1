#include "game/play/actors/RandomPower.h"

#include "engine/core/Random.h"

void RandomPower::Harmful() {
    powerRandom = power > 0 ? engine::Random::Range(-power, power) : 0;
    HarmfulBase::Harmful();
}
