#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace levels {

// What a character does to the hero, as far as the rules care.
enum class CharKind {
    UNKNOWN,
    HERO,
    ENEMY,
    BOSS,
    ADDER,         // adds its power (traps carry a negative one)
    MULTIPLIER,    // multiplies by its power, or divides by its absolute value when negative
    RANDOM_POWER,  // adds a draw from [-power, power)
    WEAPON,
    AD_WEAPON,  // a weapon given only after a rewarded advertisement
    RANDOM_WEAPON,
    RANDOM_SKIN,
    KEY,
    ITEM,  // any other collectable
    PRINCESS,
};

const char* ToString(CharKind kind);

// The part of the character catalogue the rules need: which identifier behaves how. The game fills it
// (its defaults mirror assets/Chars); LoadFrom refines it from the catalogue files when they can be read.
class CharCatalog {
  public:
    // A template's "charID" field (a number or a name) as the layout's integer, or nothing.
    using IdReader = std::function<std::optional<int>(const nlohmann::json&)>;

    // Reads the "class" and "ads"/"isMutible" fields of the templates under dir; unreadable files and
    // templates whose identifier idOf does not know are skipped.
    int LoadFrom(const std::filesystem::path& dir, const IdReader& idOf);

    CharKind Kind(int charID) const;
    void Set(int charID, CharKind kind) { kinds[charID] = kind; }
    bool IsEnemy(int charID) const;

  private:
    bool Read(const nlohmann::json& tpl, const IdReader& idOf);
    std::map<int, CharKind> kinds;
};

}  // namespace levels
