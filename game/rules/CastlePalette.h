#pragma once
#include <array>
#include <string>

#include "game/data/CharID.h"
#include "game/rules/LevelModel.h"

namespace levels {

// The characters the workshop offers, with the power a new one starts at, and how the grid labels them.
struct PaletteEntry {
    const char* name;  // the palette button's name
    CharID id;
    int power;
};

class CastlePalette {
  public:
    static constexpr std::array<PaletteEntry, 10> ENTRIES{{
        {"Hero", CharID::HERO, 10},
        {"Enemy", CharID::ENEMY0_0, 5},
        {"Boss", CharID::ENEMY9_0, 40},
        {"Adder", CharID::HARMFUL_ADD, 5},
        {"Multiplier", CharID::HARMFUL_MUTIPLE, 2},
        {"Trap", CharID::HARMFUL_TRAP1, -5},
        {"Weapon", CharID::WEAPON01_0, 0},
        {"Key", CharID::ITEMKEY, 0},
        {"Coin", CharID::COIN, 10},
        {"Princess", CharID::PRINCESS, 0},
    }};

    // A few letters for a grid chip: "H 10", "E 5", "+5", "x2", "-5", "KEY", ...
    static std::string Label(const CharEntry& c) {
        const int id = c.charID;
        const std::string p = std::to_string(c.power);
        if (id == ToInt(CharID::HERO)) return "H " + p;
        if (id == ToInt(CharID::ENEMY9_0)) return "B " + p;
        if (id >= ToInt(CharID::ENEMY0_0) && id < ToInt(CharID::ENEMY9_0)) return "E " + p;
        if (id == ToInt(CharID::HARMFUL_ADD)) return (c.power >= 0 ? "+" : "") + p;
        if (id == ToInt(CharID::HARMFUL_MUTIPLE))
            return c.power >= 0 ? "x" + p : "/" + std::to_string(-c.power);
        if (id >= ToInt(CharID::HARMFUL_TRAP1) && id <= ToInt(CharID::HARMFUL_TRAP3)) return "T " + p;
        if (id >= ToInt(CharID::WEAPON00_0) && id <= ToInt(CharID::WEAPON04_4)) return "SWORD";
        if (id == ToInt(CharID::ITEMKEY)) return "KEY";
        if (id == ToInt(CharID::ITEMLOCK)) return "LOCK";
        if (id == ToInt(CharID::COIN)) return "COIN";
        if (id == ToInt(CharID::GEM)) return "GEM";
        if (id == ToInt(CharID::PRINCESS)) return "PRIN";
        return "?";
    }
};

}  // namespace levels
