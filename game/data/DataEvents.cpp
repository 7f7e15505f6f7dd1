/*
 * Builds the event payload for each announcement and hands it to the dispatcher. Payloads are
 * filled by position, so the argument order must match their fields.
 */
#include "game/data/DataEvents.h"

#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

void DataEvents::ItemChange(ItemID itemID, int curAmount, int changeAmount) {
    EventDispatcher::Dispatch(EventKey::IteamChange{{}, itemID, curAmount, changeAmount});
}

void DataEvents::Quest(QuestID questID, int amount, CharID charID) {
    EventDispatcher::Dispatch(EventKey::QuestEvent{{}, questID, amount, charID});
}

void DataEvents::SkinChange(ItemID before, ItemID after) {
    EventDispatcher::Dispatch(EventKey::EventSkinChange{{}, before, after});
}
