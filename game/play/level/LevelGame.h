#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "game/play/level/Direction.h"
#include "game/play/level/InGameNativeAdsSlotData.h"
#include "game/play/level/LevelGameData.h"
#include "game/play/level/LevelGameSave.h"
#include "game/play/level/Room.h"

class CharBase;

// The component on a level template: the placed rooms, filled from the layout or a save, and the
// room lookups that movement, input and the camera ask.
class LevelGame : public engine::Behaviour {
  public:
    int level = 0;
    LevelGameData levelData;
    engine::Handle<engine::Transform> roomRoot;
    std::vector<engine::Handle<::Room>> lstRoom;
    std::vector<InGameNativeAdsSlotData> lstNativeAdsSlot;
    // The play controller receives each hero a room creates.
    std::function<void(CharBase*)> onHeroCreated;

    LevelGame() = default;
    LevelGame(const LevelGame&) = default;

    int Level() const { return level; }
    const LevelGameData& LevelData() const { return levelData; }
    engine::Transform* RoomRoot() const { return roomRoot.Get(); }
    const std::vector<engine::Handle<::Room>>& LstRoom() const { return lstRoom; }
    const std::vector<InGameNativeAdsSlotData>& LstNativeAdsSlot() const { return lstNativeAdsSlot; }

    void LoadDataBase();
    void LoadDataSave(const LevelGameSave& levelSave);
    ::Room* GetRoomByIndex(Vector2Int index) const;
    ::Room* GetRoomByIndexCell(Vector2Int cell) const;
    ::Room* GetRoomByRoomAndDirection(const ::Room* room, Direction direction) const;
    void UnLockByRoom(const ::Room* room) const;

    void HandHero(CharBase* hero);
};
