#pragma once
#include "engine/tween/Tween.h"
#include "game/play/actors/CharBase.h"

class HeroMain;

// A pick-up that flies to the hero by itself and drops into the bag on arrival.
class CharItemSpawner : public CharBase {
  public:
    float timeDelay = 0.5f;
    float speed = 0.5f;
    engine::TweenHandle tween;
    bool flowPlayer = false;

    CharItemSpawner() = default;
    CharItemSpawner(const CharItemSpawner& other);

    HeroMain* Hero() const;
    void StartFlowPlayer();
    void Update() override;
    void OnDisable() override;
};
