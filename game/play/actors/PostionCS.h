#pragma once
#include <string>

#include "game/play/actors/HarmfulBase.h"

namespace engine {
class SpriteRenderer;
}

// A multiplier or divider with its own icons: multiply at 2 or more, divide otherwise.
class PostionCS : public HarmfulBase {
  public:
    engine::Handle<engine::SpriteRenderer> iconChange;
    std::string iconMutiple;
    std::string iconDivide;
    // Effect objects shown one at a time: 0 multiply, 1 divide.
    std::vector<engine::Handle<engine::GameObject>> objParticle;
    // The picture iconChange shows (its art is looked up by name).
    std::string iconShown;

    const std::string& Icon() const override { return power >= 2 ? iconMutiple : iconDivide; }
    void Show(::Room* roomValue, int powerValue) override;
};
