#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/data/CharID.h"

class CharBase;
class DataManager;
class LevelGame;
class WeaponBase;
class WeaponItemData;

// The level and character templates belong to play, above this folder: play builds them and knows their
// fields. Start-up installs how to reach them (PlayTemplates::Install); without that the catalogue holds
// no templates and its lookups find none.
class TemplateHooks {
  public:
    // Registers the "Chars" and "LevelGames" folder builders, appends their templates and links the item
    // data to theirs.
    std::function<void(DataManager&)> load;
    std::function<void(DataManager&, LevelGame*)> addLevelGame;
    std::function<void(DataManager&, CharBase*)> addCharBase;
    // The first (last: false) or the last loaded character template of an id; a later one overrides.
    std::function<CharBase*(const DataManager&, CharID, bool last)> findChar;
    std::function<LevelGame*(const DataManager&, int level)> levelGame;
    std::function<::WeaponBase*(const WeaponItemData&)> weaponBase;
    // A weapon template's idle animation and skin, for the rigs; nullopt when there is no such weapon.
    std::function<std::optional<std::string>(CharID)> weaponIdle;
    std::function<std::optional<std::string>(CharID)> weaponSkin;

    static TemplateHooks& Get();
};
