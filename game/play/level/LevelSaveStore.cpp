/*
 * Keeps the level-in-progress record in memory and moves it to and from its file. LevelSave loads
 * it on first use; loading also settles whether the file may be overwritten in this run. Before a
 * resume, Unplayable compares the record with the level, and Refuse sets a bad one aside. Both
 * CreateLevelSave overloads only fill the record, one from the board's rooms and one from the
 * rules' state; Write puts it on disk.
 */
#include "game/play/level/LevelSaveStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"
#include "game/data/SaveFileIO.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharQuest.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelGameData.h"
#include "game/rules/LevelState.h"

LevelGameSave& LevelSaveStore::LevelSave() {
    if (!record) LoadGameLevelSave();
    return *record;
}

std::filesystem::path LevelSaveStore::pathFlie() const { return engine::DataFolder::File(FILE_NAME); }

void LevelSaveStore::LoadGameLevelSave() {
    // A record larger than any level is refused before a room is built from it (a huge room would hold up
    // the first frame for long); a damaged one starts from its last good generation.
    auto loaded = SaveFileIO::ReadRecord<LevelGameSave>(
        pathFlie(), "level record", &LevelGameSave::FromJson,
        [](const LevelGameSave& save) -> SaveFileIO::Refusal {
            if (const auto beyond = BeyondLimits(save))
                return "the record is larger than a level can be (" + *beyond + ")";
            return std::nullopt;
        });
    // A file there that cannot be read, or kept aside, is not replaced in this run.
    writable = loaded.writable;
    const bool read = loaded.state == SaveFileIO::State::READ || loaded.state == SaveFileIO::State::LAST_GOOD;
    // In every other state the record is a new one, whose Level of -1 marks that there is nothing
    // to resume.
    record = read ? std::move(loaded.record) : LevelGameSave();
}

std::optional<std::string> LevelSaveStore::BeyondLimits(const LevelGameSave& save) {
    // 32 rows of 16 cells give 512 rooms, as if each cell were a room of its own.
    constexpr size_t kMostRooms = static_cast<size_t>(LevelGameData::MAX_ROWS) * LevelGameData::MAX_COLS;
    // Every room of the level, its hero and as many characters as a level file may give one room.
    constexpr size_t kMostChars = LevelGameData::MAX_CHARS_IN_CELL + 1;
    // The room count is tested first, so the loop below visits at most 512 cells.
    if (save.LstCellData.size() > kMostRooms) return std::to_string(save.LstCellData.size()) + " rooms";
    for (const CellData& cell : save.LstCellData)
        if (cell.lstCharData.size() > kMostChars)
            return std::to_string(cell.lstCharData.size()) + " characters in one room";
    if (save.lstRoomUnLock.size() > kMostRooms)
        return std::to_string(save.lstRoomUnLock.size()) + " unlocked rooms";
    // The bag's bound is every character the level could hold: 512 rooms of 33 characters make
    // 16896 stacks.
    if (save.lstItemBag.size() > kMostRooms * kMostChars)
        return std::to_string(save.lstItemBag.size()) + " stacks in the bag";
    return std::nullopt;
}

std::optional<std::string> LevelSaveStore::Unplayable(const LevelGameSave& save, size_t roomCount) {
    // Saved cells are matched to rooms by position, so with another count the characters could
    // land in the wrong rooms.
    if (save.LstCellData.size() != roomCount)
        return "it lists " + std::to_string(save.LstCellData.size()) + " rooms, the level has " +
               std::to_string(roomCount);
    int heroes = 0;
    for (const CellData& cell : save.LstCellData)
        for (const CharData& c : cell.lstCharData) {
            if (c.charID != CharID::HERO) continue;
            ++heroes;
            // Returns at the first powerless hero, before the count is judged: a record with two
            // heroes, one of them at 0, is refused for its power.
            if (c.power < 1) return std::string("its hero has no power left");
        }
    if (heroes == 0) return std::string("it holds no hero");
    if (heroes > 1) return "it holds " + std::to_string(heroes) + " heroes";
    return std::nullopt;
}

void LevelSaveStore::Refuse(std::string_view reason) {
    // Copied before the record is replaced below, because the log message needs the old level.
    const int level = LevelSave().Level;
    engine::Debug::LogError("[DATA] The level-in-progress record of level counter " + std::to_string(level) +
                            " cannot be played: " + std::string(reason) +
                            "; it is kept aside and the level starts fresh");
    SaveFileIO::Reject(pathFlie(), reason);
    // Only the copy in memory starts over here; a new file appears with the next Write.
    record = LevelGameSave();
}

bool LevelSaveStore::Write() {
    if (!writable) return false;  // a file there that could not be read is not replaced in this run
    return SaveFileIO::Write(pathFlie(), LevelSave().ToJson().dump(), "LevelSave");
}

void LevelSaveStore::CreateLevelSave(const LevelGame* level, int levelLoad, const HeroState& hero) {
    if (!level) return;
    LevelGameSave& save = LevelSave();
    save.Level = levelLoad;
    save.LstCellData.clear();
    save.lstRoomUnLock.clear();
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        // Added for each handle, even one whose room is gone, so that a cell's position in the
        // record stays equal to its room's position in lstRoom.
        CellData cell(CellDataType::NORMAL);
        if (room) {
            if (const CharBase* heroChar = room->HeroMain.Get())
                cell.Add(CharData(CharID::HERO, heroChar->Power()));
            for (const auto& c : room->LstCharBase()) {
                const CharBase* charBase = c.Get();
                if (!charBase) continue;
                // The stored power: for a random power that is the bound of a draw not made yet.
                CharData data(charBase->CharID(), charBase->power);
                if (const auto* quest = dynamic_cast<const CharQuest*>(charBase))
                    data.complete = quest->IsComplete;
                // The hero was added first, so the cell lists it ahead of the room's other
                // characters, which keep their order.
                cell.Add(data);
            }
            if (room->IsUnLock()) save.lstRoomUnLock.push_back(room->IndexRoom());
        }
        save.LstCellData.push_back(std::move(cell));
    }
    save.SkinID = hero.skinID;
    save.WeaponID = hero.weaponID;
    save.lstItemBag = hero.bag;
}

void LevelSaveStore::CreateLevelSave(const levels::LevelRules& rules, const levels::LevelState& state,
                                     int levelLoad, ItemID skinID) {
    LevelGameSave& save = LevelSave();
    save.Level = levelLoad;
    save.LstCellData.clear();
    save.lstRoomUnLock.clear();
    const std::vector<levels::RoomInfo>& rooms = rules.Rooms();
    for (size_t r = 0; r < rooms.size(); ++r) {
        const levels::RoomInfo& room = rooms[r];
        CellData cell(CellDataType::NORMAL);
        // The power is clamped before it is narrowed to int, so a huge value is stored as
        // kMaxPower instead of wrapping. A negative one becomes 0, which Unplayable later refuses.
        if (state.hero.room == static_cast<int>(r))
            cell.Add(CharData(CharID::HERO, static_cast<int>(std::clamp<int64_t>(
                                                state.hero.power, 0, levels::LevelRules::kMaxPower))));
        // Counts the room's characters already dealt with, from the front of the list: with 3
        // characters and a progress of 2, only the one at index 2 is still to be met.
        const size_t dealt = state.hero.progress[r];
        for (size_t i = 0; i < room.chars.size(); ++i) {
            // A princess the hero has passed is still written, marked complete, while others
            // already dealt with are left out. If index 1 above is a princess, the cell holds her
            // and index 2.
            const bool freed = i < dealt && room.kinds[i] == levels::CharKind::PRINCESS;
            if (i < dealt && !freed) continue;
            // For a random power the stored power is the bound of a draw not made yet.
            CharData data(CharIDFromInt(room.chars[i].charID).value_or(CharID::NONE), room.chars[i].power);
            data.complete = freed;
            cell.Add(data);
        }
        // The rules number rooms by their place in the list, but the record stores grid positions,
        // so the index is translated here.
        if (state.hero.unlocked.Has(static_cast<int>(r))) save.lstRoomUnLock.push_back({room.x, room.y});
        save.LstCellData.push_back(std::move(cell));
    }
    save.SkinID = skinID;
    save.WeaponID = CharIDFromInt(state.weapon).value_or(CharID::NONE);
    save.lstItemBag.clear();
    // An entry whose identifier is not a CharID is left out of the bag, whereas in a room it is
    // kept as NONE.
    for (const levels::BagEntry& e : state.bag)
        if (const auto id = CharIDFromInt(e.charID)) save.lstItemBag.emplace_back(*id, e.amount);
}

bool LevelSaveStore::SaveGameLevelSave(const LevelGame* level, int levelLoad,
                                       const std::optional<HeroState>& hero) {
    if (!hero) return false;
    if (hero->finished) {
        // Only the level number is changed: -1 matches no level counter, so the rest of the record
        // can stay without being resumed.
        LevelSave().Level = -1;
    } else {
        CreateLevelSave(level, levelLoad, *hero);
    }
    return Write();
}
