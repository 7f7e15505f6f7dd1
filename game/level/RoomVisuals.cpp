/*
 * Adds a lock and a glow object under the room and hands them over, so Room can switch them later.
 * The lock starts visible only on a locked room, the glow hidden.
 */
#include "game/level/RoomVisuals.h"

#include "engine/object/GameObject.h"
#include "game/level/Room.h"

void RoomVisuals::Dress(Room& room, const LevelGameData& /*data*/) {
    engine::GameObject* lock = engine::GameObject::Create("lock", room.transform());
    lock->SetActive(!room.isUnLock);
    room.objLock = lock;
    engine::GameObject* glow = engine::GameObject::Create("glow", room.transform());
    glow->SetActive(false);
    room.glow = glow;
}
