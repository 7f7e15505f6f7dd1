#pragma once
#include <string>

#include "game/actors/HarmfulBase.h"

// A multiplier or divider with its own icons: multiply at 2 or more, divide otherwise.
class PostionCS : public HarmfulBase {
public:
    engine::Handle<engine::Component> iconChange;
    std::string iconMutiple;
    std::string iconDivide;
    engine::Handle<engine::Component> objParticle;

    const std::string& Icon() const override { return power >= 2 ? iconMutiple : iconDivide; }
};
