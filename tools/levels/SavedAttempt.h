#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/rules/LevelRules.h"

namespace levels {

// A level-in-progress record ("GameLevelSave.dat") read as a state of the rules, so an attempt the game
// resumes can be solved from where it stands. The record must hold a state the rules can reach from the
// layout: each room's characters are what is left of the layout's line once its first ones were dealt with.
class SavedAttempt {
  public:
    static constexpr size_t kMaxBytes = 1u << 20;

    static std::optional<HeroState> Parse(const LevelRules& rules, const std::string& text,
                                          std::string& error);
    static std::optional<HeroState> Load(const LevelRules& rules, const std::filesystem::path& path,
                                         std::string& error);
};

}  // namespace levels
