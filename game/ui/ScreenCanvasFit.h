#pragma once
#include "engine/object/Component.h"

// Lays out a canvas that lives under a long-lived manager the way a root canvas is laid out: reference
// size for the screen, centred, scaled to fill it.
class ScreenCanvasFit : public engine::Behaviour {
  public:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};
