/*
 * Keeps one level record in memory, loaded on first use, and refills it from the running level
 * before it goes back to disk as JSON. SaveGameLevelSave ties the steps together: it updates the
 * record, then writes it unless loading found the file unreadable.
 */
#include "game/level/LevelSaveStore.h"

#include "engine/io/FileUtil.h"
#include "game/actors/CharBase.h"
#include "game/data/SaveFileIO.h"
#include "game/level/LevelGame.h"

LevelGameSave& LevelSaveStore::LevelSave() {
    if (!record) LoadGameLevelSave();
    return *record;
}

std::filesystem::path LevelSaveStore::pathFlie() const { return engine::DataFolder::File(FILE_NAME); }

void LevelSaveStore::LoadGameLevelSave() {
    const auto path = pathFlie();
    nlohmann::json doc;
    const SaveFileIO::State state = SaveFileIO::Read(path, doc);
    // A file that is there but cannot be read is not replaced in this run.
    writable = state != SaveFileIO::State::UNREADABLE;
    const bool read = state == SaveFileIO::State::READ;
    // JSON that parses but is no object, such as a list, goes to Reject, and the run continues
    // with a default record.
    if (read && !doc.is_object()) SaveFileIO::Reject(path, "the content is not a level record");
    record = read && doc.is_object() ? LevelGameSave::FromJson(doc) : LevelGameSave();
}

void LevelSaveStore::CreateLevelSave(const LevelGame* level, int levelLoad, const HeroState& hero) {
    if (!level) return;
    LevelGameSave& save = LevelSave();
    save.Level = levelLoad;
    save.LstCellData.clear();
    save.lstRoomUnLock.clear();
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        CellData cell(CellDataType::NORMAL);
        if (room) {
            if (const CharBase* heroChar = room->HeroMain.Get())
                cell.Add(CharData(CharID::HERO, heroChar->Power()));
            for (const auto& c : room->LstCharBase()) {
                if (const CharBase* charBase = c.Get())
                    cell.Add(CharData(charBase->CharID(), charBase->Power()));
            }
            if (room->IsUnLock()) save.lstRoomUnLock.push_back(room->IndexRoom());
        }
        // A dead room handle still adds its empty cell, so an index into LstCellData stays the
        // index into LstRoom.
        save.LstCellData.push_back(std::move(cell));
    }
    save.SkinID = hero.skinID;
    save.WeaponID = hero.weaponID;
    save.lstItemBag = hero.bag;
}

bool LevelSaveStore::SaveGameLevelSave(const LevelGame* level, int levelLoad,
                                       const std::optional<HeroState>& hero) {
    if (!hero) return false;
    if (hero->finished) {
        // A finished run changes only the level number; cells, bag and equipment stay as last
        // recorded.
        LevelSave().Level = -1;
    } else {
        CreateLevelSave(level, levelLoad, *hero);
    }
    // Tested after the update, so the record in memory is current even when the file is left
    // alone.
    if (!writable) return false;
    return SaveFileIO::Write(pathFlie(), LevelSave().ToJson().dump(), "LevelSave");
}
