#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// The animation names of the cast's rigs, one table for the game, the cast generator's checks and the
// tests ("skeletons/rig_names.json"). A missing or malformed table is logged once and reads as empty.
class RigNames {
  public:
    static constexpr const char* PATH = "skeletons/rig_names.json";

    // The section of one rig ("hero", "enemy", "homeHero", "chest"); an empty object when absent.
    static const nlohmann::json& Of(const std::string& rig);
    static std::string Name(const std::string& rig, const std::string& field);
    static std::vector<std::string> List(const std::string& rig, const std::string& field);
    // Every name a section holds, lists flattened (for checks against a skeleton).
    static std::vector<std::string> All(const std::string& rig);
    // Reads the table again on next use (tests that switch asset roots).
    static void Reload();
};
