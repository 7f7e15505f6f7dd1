#pragma once
#include <string>

#include "game/actors/CharBase.h"

// Adders and traps (added power) and, with isMutible, multipliers and dividers.
class HarmfulBase : public CharBase {
public:
    bool isMutible = false;
    std::string soundDown;
    std::string soundUp;

    bool IsMutible() const { return isMutible; }
    virtual void Harmful() {}
};
