#pragma once
#include <string>

#include "game/play/actors/CharBase.h"

// Adders and traps (added power) and, with isMutible, multipliers and dividers.
class HarmfulBase : public CharBase {
  public:
    bool isMutible = false;
    std::string soundDown;
    std::string soundUp;

    bool IsMutible() const { return isMutible; }
    void Show(::Room* roomValue, int powerValue) override;
    // Sound by the sign of Power, then the character leaves the board and its room.
    virtual void Harmful();

    // "x3" for a multiplier, "x0.5" for a divider of -2 (single-precision short form).
    static std::string MultiplierText(int power);
    static bool Multiplies(int power) { return power >= 1; }
};
