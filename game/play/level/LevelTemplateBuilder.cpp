/*
 * Turns a level file's JSON into an object tree that later serves as a template: a root carrying
 * the LevelGame, a "Rooms" child, and the rooms beneath it. The parsed data is checked before any
 * object exists, then moved into the LevelGame, and the room loop reads it from there. The caller
 * owns the returned root; null means the file was refused.
 */
#include "game/play/level/LevelTemplateBuilder.h"

#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/play/level/RoomVisuals.h"

namespace {
void ReadSlots(const nlohmann::json& file, LevelGame& level, std::string_view context) {
    JsonRead::List<InGameNativeAdsSlotData>(
        file, "lstNativeAdsSlot", level.lstNativeAdsSlot, context,
        [context](const nlohmann::json& v, InGameNativeAdsSlotData& slot) {
            // An entry that is not an object is rejected here, before its fields are read.
            if (!JsonRead::IsObject(v, context)) return false;
            JsonRead::Int(v, "type", slot.type, context);
            JsonRead::Float(v, "x", slot.position.x, context);
            JsonRead::Float(v, "y", slot.position.y, context);
            return true;
        });
}
}  // namespace

// Columns grow to the right and rows grow downwards, while world y grows upwards, hence the
// swapped subtraction for y. In a castle of 3 columns and 2 rows, the normal cell (0, 0) lands at
// (-1 w, 0.5 h). A big room skips the half-cell offset because the top-left corner of its
// bottom-right cell is already the middle of its 2 by 2 block.
engine::Vec2 LevelTemplateBuilder::RoomCentre(const LevelGameData& data, Vector2Int index, bool big) {
    const float w = RoomDirectionSupport::WIDTH_CELL, h = RoomDirectionSupport::HIGH_CELL;
    const float cols = static_cast<float>(data.AmountCol()), rows = static_cast<float>(data.AmountRow());
    const float cx = static_cast<float>(index.x) + (big ? 0.0f : 0.5f);
    const float cy = static_cast<float>(index.y) + (big ? 0.0f : 0.5f);
    return {(cx - cols * 0.5f) * w, (rows * 0.5f - cy) * h};
}

std::unique_ptr<engine::GameObject> LevelTemplateBuilder::Build(const nlohmann::json& file,
                                                                std::string_view context) {
    if (!JsonRead::IsObject(file, context)) return nullptr;
    LevelGameData data = LevelGameData::FromJson(file, context);
    if (std::string why; !data.WithinLimits(why)) {
        engine::Debug::LogError("[DATA] " + std::string(context) + ": level refused (" + why + ")");
        return nullptr;
    }
    int number = 0;
    JsonRead::Int(file, "level", number, context);
    auto root = engine::GameObject::CreateTemplate("LevelGame_" + std::to_string(number));
    auto* level = root->AddComponent<LevelGame>();
    level->level = number;
    // `data` is moved from here on, so everything below must read level->levelData.
    level->levelData = std::move(data);
    ReadSlots(file, *level, context);
    engine::GameObject* rooms = engine::GameObject::Create("Rooms", root->transform());
    level->roomRoot = rooms->transform();
    for (const Vector2Int& cell : level->levelData.RoomCells()) {
        // The result is dereferenced unchecked, which relies on RoomCells giving only cells that
        // exist.
        const bool big = level->levelData.GetCellDataByXY(cell.x, cell.y)->type == CellDataType::BIG_BR;
        engine::GameObject* go = engine::GameObject::Create(
            "Room_" + std::to_string(cell.x) + "_" + std::to_string(cell.y), rooms->transform());
        go->transform()->SetLocalPosition(engine::Vec3(RoomCentre(level->levelData, cell, big)));
        auto* room = go->AddComponent<Room>();
        room->indexRoom = cell;
        room->type = big ? RoomType::BIG : RoomType::NORMAL;
        room->border =
            big ? engine::Vec2(RoomDirectionSupport::WIDTH_CELL * 2, RoomDirectionSupport::HIGH_CELL * 2)
                : engine::Vec2(RoomDirectionSupport::WIDTH_CELL, RoomDirectionSupport::HIGH_CELL);
        RoomVisuals::Dress(*room, level->levelData);
        level->lstRoom.emplace_back(room);
    }
    return root;
}
