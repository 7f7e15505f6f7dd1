/*
 * Packs the arguments of each announcement into its EventKey payload and hands it to
 * EventDispatcher, where the payload's type selects the listeners. Nothing is stored here, so the
 * caller should have updated the record before announcing the change.
 */
#include "game/data/DataEvents.h"

#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

void DataEvents::ItemChange(ItemID itemID, int curAmount, int changeAmount) {
    EventKey::IteamChange payload;
    payload.itemID = itemID;
    payload.curAmount = curAmount;
    payload.changeAmount = changeAmount;
    EventDispatcher::Dispatch(payload);
}

void DataEvents::Quest(QuestID questID, int amount, CharID charID) {
    EventKey::QuestEvent payload;
    payload.QuestID = questID;
    payload.Amount = amount;
    payload.charID = charID;
    EventDispatcher::Dispatch(payload);
}

void DataEvents::SkinChange(ItemID before, ItemID after) {
    EventKey::EventSkinChange payload;
    payload.IDBefor = before;
    payload.IDAfter = after;
    EventDispatcher::Dispatch(payload);
}
