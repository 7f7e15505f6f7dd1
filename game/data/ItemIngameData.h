#pragma once
#include "engine/object/Handle.h"
#include "game/data/CharID.h"
#include "game/data/ItemData.h"

class ItemBoom;

// An item used inside a level; itemBoom is the bomb template placed when it is used.
class ItemIngameData : public ItemData {
  public:
    CharID boomCharID = CharID::ITEMBOOM;
    engine::Handle<::ItemBoom> itemBoom;
};
