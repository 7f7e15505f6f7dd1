#pragma once
#include "game/data/CharID.h"
#include "game/data/ItemID.h"
#include "game/data/QuestID.h"

// The announcements the player record makes, kept in one place so the record stays plain data.
class DataEvents {
  public:
    static void ItemChange(ItemID itemID, int curAmount, int changeAmount);
    static void Quest(QuestID questID, int amount, CharID charID = CharID::NONE);
    static void SkinChange(ItemID before, ItemID after);
};
