#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "game/play/level/LevelGameData.h"

// Builds a level template from a level file: the LevelGame, and one placed Room per NORMAL and BIG_BR
// cell, in content order, the castle centred on the origin.
class LevelTemplateBuilder {
  public:
    static std::unique_ptr<engine::GameObject> Build(const nlohmann::json& file, std::string_view context);
    // The centre of the room whose index is the cell (a big room's bottom-right cell).
    static engine::Vec2 RoomCentre(const LevelGameData& data, Vector2Int index, bool big);
};
