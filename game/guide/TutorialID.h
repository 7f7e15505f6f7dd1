/*
 * Numbers the guides and names them for log messages; as the numbers are stored, changing one
 * would make old records mean another guide.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The guide overlays, stored by value in the player record.
enum class TutorialID : int32_t {
    NONE = 0,
    START = 1,
    LEVEL0 = 2,
    LEVEL1 = 3,
    LEVEL2 = 4,
    SKIN = 5,
    USEWEAPON = 6,
};

constexpr std::string_view ToString(TutorialID id) {
    switch (id) {
        case TutorialID::NONE:
            return "NONE";
        case TutorialID::START:
            return "START";
        case TutorialID::LEVEL0:
            return "LEVEL0";
        case TutorialID::LEVEL1:
            return "LEVEL1";
        case TutorialID::LEVEL2:
            return "LEVEL2";
        case TutorialID::SKIN:
            return "SKIN";
        case TutorialID::USEWEAPON:
            return "USEWEAPON";
    }
    // Reached by a value outside the enum, such as a 7 cast to TutorialID.
    return "UNKNOWN";
}
