#pragma once
#include "game/actors/CharBase.h"

// A pick-up that flies to the hero by itself.
class CharItemSpawner : public CharBase {
public:
    float timeDelay = 0.5f;
    float speed = 0.5f;
    bool flowPlayer = false;
};
