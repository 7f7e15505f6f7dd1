/*
 * Lists the goals a level can have, with a checked conversion from a raw integer and the text
 * shown for each goal.
 */
#pragma once
#include <optional>
#include <string_view>

enum class LevelWinCodition : int { KILLALLENEMY = 0, KILLBOSS = 1, SAVEPRINCESS = 2 };

// Gives nullopt for a number such as 3 or -1; a new enumerator must also raise this upper bound.
constexpr std::optional<LevelWinCodition> LevelWinCoditionFromInt(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<LevelWinCodition>(value);
}

// The objective line of the in-game screen.
constexpr std::string_view ObjectiveText(LevelWinCodition codition) {
    switch (codition) {
        case LevelWinCodition::KILLBOSS:
            return "KILL THE BOSS";
        case LevelWinCodition::SAVEPRINCESS:
            return "SAVE THE PRINCESS";
        default:
            return "KILL ALL ENEMIES";
    }
}
