#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// A star of the rating prompt: lit or not.
class RateStar : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> imgOn;

    void Show(bool value) {
        if (engine::GameObject* g = imgOn.Get()) g->SetActive(value);
    }
};
