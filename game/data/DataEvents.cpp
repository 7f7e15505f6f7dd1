#include "game/data/DataEvents.h"

#include "game/data/QuestMSave.h"

void DataEvents::ItemChange(ItemID, int, int) {}
void DataEvents::Quest(QuestID, int, CharID) {}
void DataEvents::SkinChange(ItemID, ItemID) {}
void DataEvents::QuestRollOver(QuestMSave&) {}
