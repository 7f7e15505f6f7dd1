#include "game/play/level/LevelGameSave.h"

#include "game/data/JsonRead.h"

namespace {
constexpr std::string_view kContext = "GameLevelSave";
}

nlohmann::ordered_json LevelGameSave::ToJson() const {
    nlohmann::ordered_json j;
    j["Level"] = Level;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const CellData& cell : LstCellData) cells.push_back(cell.ToJson());
    j["LstCellData"] = std::move(cells);
    j["SkinID"] = ToInt(SkinID);
    j["WeaponID"] = ToInt(WeaponID);
    nlohmann::ordered_json bag = nlohmann::ordered_json::array();
    for (const CharStack& stack : lstItemBag) bag.push_back(stack.ToJson());
    j["lstItemBag"] = std::move(bag);
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (const Vector2Int& index : lstRoomUnLock) rooms.push_back({{"x", index.x}, {"y", index.y}});
    j["lstRoomUnLock"] = std::move(rooms);
    return j;
}

LevelGameSave LevelGameSave::FromJson(const nlohmann::json& value) {
    LevelGameSave save;
    if (!JsonRead::IsObject(value, kContext)) return save;
    JsonRead::Int(value, "Level", save.Level, kContext);
    JsonRead::List<CellData>(value, "LstCellData", save.LstCellData, kContext,
                             [](const nlohmann::json& v, CellData& cell) {
                                 // Cells are matched to rooms by position, so a broken one stays as empty.
                                 if (!CellData::FromJson(v, cell, "GameLevelSave.LstCellData"))
                                     cell = CellData();
                                 return true;
                             });
    JsonRead::Enum(value, "SkinID", save.SkinID, &ItemIDFromInt, kContext);
    if (save.SkinID != ItemID::NONE && !IsSkin(save.SkinID)) {
        JsonRead::Unknown("SkinID", ToInt(save.SkinID), kContext);
        save.SkinID = ItemID::NONE;
    }
    JsonRead::Enum(value, "WeaponID", save.WeaponID, &CharIDFromInt, kContext);
    if (save.WeaponID != CharID::NONE && !IsWeaponID(save.WeaponID)) {
        JsonRead::Unknown("WeaponID", ToInt(save.WeaponID), kContext);
        save.WeaponID = CharID::NONE;
    }
    JsonRead::List<CharStack>(value, "lstItemBag", save.lstItemBag, kContext,
                              [](const nlohmann::json& v, CharStack& stack) {
                                  return CharStack::FromJson(v, stack, "GameLevelSave.lstItemBag");
                              });
    JsonRead::List<Vector2Int>(value, "lstRoomUnLock", save.lstRoomUnLock, kContext,
                               [](const nlohmann::json& v, Vector2Int& index) {
                                   if (!JsonRead::IsObject(v, "GameLevelSave.lstRoomUnLock")) return false;
                                   JsonRead::Int(v, "x", index.x, "GameLevelSave.lstRoomUnLock");
                                   JsonRead::Int(v, "y", index.y, "GameLevelSave.lstRoomUnLock");
                                   return true;
                               });
    return save;
}
