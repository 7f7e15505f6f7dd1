#pragma once
#include "game/play/actors/HarmfulBase.h"

// Adds a drawn amount in [-power, power); power is the bound, powerRandom what the play controller drew
// when the move was made.
class RandomPower : public HarmfulBase {
  public:
    int powerRandom = 0;

    int Power() const override { return powerRandom; }
    void Harmful() override;
};
