/*
 * Wraps the room the hero moved to in an event payload and dispatches it.
 */
#include "game/play/level/LevelEvents.h"

#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

void LevelEvents::HeroChangeRoom(Room* room) {
    EventKey::EventHeroChangeRoom payload;
    payload.room = room;
    EventDispatcher::Dispatch(payload);
}
