#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/data/CharID.h"
#include "game/rules/CastleCharacters.h"
#include "game/rules/CharCatalog.h"

// The game's characters as the rules see them. Header-only so the level tools build without the game.
namespace levels {

// A template's "charID" field, a number or a CharID name, as the layout's integer.
inline std::optional<int> TemplateCharID(const nlohmann::json& field) {
    std::optional<CharID> id;
    if (field.is_number_integer()) id = CharIDFromInt(field.get<int>());
    if (field.is_string()) id = CharIDFromName(field.get<std::string>());
    if (!id) return std::nullopt;
    return ToInt(*id);
}

// What each identifier does, as assets/Chars has it.
inline CharCatalog DefaultCatalog() {
    CharCatalog c;
    c.Set(ToInt(CharID::HERO), CharKind::HERO);
    c.Set(ToInt(CharID::COIN), CharKind::ITEM);
    c.Set(ToInt(CharID::GEM), CharKind::ITEM);
    for (int id = ToInt(CharID::WEAPON00_0); id <= ToInt(CharID::WEAPON04_4); ++id)
        c.Set(id, CharKind::WEAPON);
    for (int id = ToInt(CharID::WEAPON04_0); id <= ToInt(CharID::WEAPON04_4); ++id)
        c.Set(id, CharKind::AD_WEAPON);
    c.Set(ToInt(CharID::HARMFUL_ADD), CharKind::ADDER);
    c.Set(ToInt(CharID::HARMFUL_MUTIPLE), CharKind::MULTIPLIER);
    for (int id = ToInt(CharID::HARMFUL_TRAP1); id <= ToInt(CharID::HARMFUL_TRAP3); ++id)
        c.Set(id, CharKind::ADDER);
    c.Set(ToInt(CharID::RANDOM_SKIN), CharKind::RANDOM_SKIN);
    c.Set(ToInt(CharID::RANDOM_WEAPON), CharKind::RANDOM_WEAPON);
    c.Set(ToInt(CharID::RANDOM_POWER), CharKind::RANDOM_POWER);
    c.Set(ToInt(CharID::ITEMBOOM), CharKind::ITEM);
    c.Set(ToInt(CharID::ITEMENERGYBOMB), CharKind::ITEM);
    c.Set(ToInt(CharID::ITEMKEY), CharKind::KEY);
    c.Set(ToInt(CharID::ITEMLOCK), CharKind::ITEM);
    for (int id = ToInt(CharID::ENEMY0_0); id <= ToInt(CharID::ENEMY9_0); ++id) c.Set(id, CharKind::ENEMY);
    c.Set(ToInt(CharID::ENEMY9_0), CharKind::BOSS);
    c.Set(ToInt(CharID::PRINCESS), CharKind::PRINCESS);
    return c;
}

// What generated castles are made of: the campaign's enemies, weapons (those behind an advertisement
// aside), traps and pick-ups.
inline CastleCharacters GameCastleCharacters() {
    CastleCharacters c;
    c.hero = ToInt(CharID::HERO);
    c.coin = ToInt(CharID::COIN);
    c.gem = ToInt(CharID::GEM);
    c.enemyFirst = ToInt(CharID::ENEMY0_0);
    c.enemyCount = ToInt(CharID::ENEMY8_0) - ToInt(CharID::ENEMY0_0);
    c.boss = ToInt(CharID::ENEMY9_0);
    c.adder = ToInt(CharID::HARMFUL_ADD);
    c.multiplier = ToInt(CharID::HARMFUL_MUTIPLE);
    c.trapFirst = ToInt(CharID::HARMFUL_TRAP1);
    c.trapCount = ToInt(CharID::HARMFUL_TRAP3) - ToInt(CharID::HARMFUL_TRAP1) + 1;
    c.weaponFirst = ToInt(CharID::WEAPON00_0);
    c.weaponCount = ToInt(CharID::WEAPON04_0) - ToInt(CharID::WEAPON00_0);
    c.randomPower = ToInt(CharID::RANDOM_POWER);
    c.randomWeapon = ToInt(CharID::RANDOM_WEAPON);
    c.key = ToInt(CharID::ITEMKEY);
    c.princess = ToInt(CharID::PRINCESS);
    return c;
}

// The defaults refined by the catalogue files under dir, those that can be read.
inline CharCatalog GameCatalog(const std::filesystem::path& dir) {
    CharCatalog catalog = DefaultCatalog();
    catalog.LoadFrom(dir, &TemplateCharID);
    return catalog;
}

}  // namespace levels
