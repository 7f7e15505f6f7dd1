/*
 * Lists the fields of the level record in one table that both ToJson and FromJson go through, so
 * the two directions use the same keys. A new member is neither saved nor restored until it is
 * added there.
 */
#include "game/play/level/LevelGameSave.h"

#include "game/data/RecordFields.h"

namespace {
constexpr std::string_view kContext = "GameLevelSave";
}

const RecordFields<LevelGameSave>& LevelGameSave::Fields() {
    // Built on the first call and shared by later ones, so it does not depend on the
    // initialization order of other static objects.
    static const RecordFields<LevelGameSave> fields =
        RecordFields<LevelGameSave>()
            .Add("Level", &LevelGameSave::Level)
            // Cells are matched to rooms by position, so a broken one stays in its place, empty.
            .Places("LstCellData", &LevelGameSave::LstCellData)
            .Enum("SkinID", &LevelGameSave::SkinID, &ItemIDFromInt,
                  [](ItemID id) { return id == ItemID::NONE || IsSkin(id); })
            .Enum("WeaponID", &LevelGameSave::WeaponID, &CharIDFromInt,
                  [](CharID id) { return id == CharID::NONE || IsWeaponID(id); })
            .Add("lstItemBag", &LevelGameSave::lstItemBag)
            .Add("lstRoomUnLock", &LevelGameSave::lstRoomUnLock);
    return fields;
}

nlohmann::ordered_json LevelGameSave::ToJson() const { return Fields().Write(*this); }

LevelGameSave LevelGameSave::FromJson(const nlohmann::json& value) {
    LevelGameSave save;
    Fields().Read(value, save, kContext);
    return save;
}
