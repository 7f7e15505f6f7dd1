#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/data/ItemID.h"
#include "game/play/actors/CharStack.h"
#include "game/play/level/CellData.h"
#include "game/play/level/Vector2Int.h"

template <class T>
class RecordFields;

// Snapshot of an unfinished level; resumed only when Level equals the player's level counter.
class LevelGameSave {
  public:
    int Level = -1;
    std::vector<CellData> LstCellData;
    ItemID SkinID = ItemID::NONE;
    CharID WeaponID = CharID::NONE;
    std::vector<CharStack> lstItemBag;
    std::vector<Vector2Int> lstRoomUnLock;

    static const RecordFields<LevelGameSave>& Fields();
    nlohmann::ordered_json ToJson() const;
    // Missing keys keep a new record's values; bad values are logged and keep them too.
    static LevelGameSave FromJson(const nlohmann::json& value);
    bool operator==(const LevelGameSave&) const = default;
};
