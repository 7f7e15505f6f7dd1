#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ItemID.h"
#include "game/play/actors/CharStack.h"
#include "game/play/level/LevelGameSave.h"

class LevelGame;
namespace levels {
class LevelRules;
struct LevelState;
}  // namespace levels

// The level-in-progress record and its file, for the play controller, which writes it from the rules'
// state; the record of what a board shows, read from its rooms, is there for the checks that compare.
class LevelSaveStore {
  public:
    static constexpr const char* FILE_NAME = "GameLevelSave.dat";

    // What the record keeps of the hero; the hero's power is read from its room.
    struct HeroState {
        ItemID skinID = ItemID::NONE;
        CharID weaponID = CharID::NONE;
        std::vector<CharStack> bag;
        // WIN or DIE: the record is invalidated rather than snapshotted.
        bool finished = false;
    };

    // The record, read from the file on first use.
    LevelGameSave& LevelSave();
    std::filesystem::path pathFlie() const;

    void LoadGameLevelSave();
    // Why the record cannot be resumed on a level of `roomCount` rooms (no hero, several heroes, a
    // powerless hero, a room count that differs from the layout), or nothing when it can.
    static std::optional<std::string> Unplayable(const LevelGameSave& save, size_t roomCount);
    // Why the record is larger than any level file allows (rooms, characters in a room), or nothing.
    static std::optional<std::string> BeyondLimits(const LevelGameSave& save);
    // Keeps the file aside as a corrupt save is kept and starts a new record.
    void Refuse(std::string_view reason);
    // Writes the record as it stands.
    bool Write();
    // What the board shows, read from its rooms.
    void CreateLevelSave(const LevelGame* level, int levelLoad, const HeroState& hero);
    // The rules' state of the level: each room's hero and characters left (a freed princess stays, marked
    // complete), the rooms unlocked, the bag and the weapon.
    void CreateLevelSave(const levels::LevelRules& rules, const levels::LevelState& state, int levelLoad,
                         ItemID skinID);
    // Without a hero nothing happens; a finished hero sets Level to -1; then the file is written.
    bool SaveGameLevelSave(const LevelGame* level, int levelLoad, const std::optional<HeroState>& hero);

  private:
    std::optional<LevelGameSave> record;
    bool writable = true;
};
