#pragma once
#include "engine/object/Handle.h"
#include "game/data/CharID.h"
#include "game/data/ItemData.h"

class WeaponBase;

// A weapon item; its board template is the character registered for weaponCharID.
class WeaponItemData : public ItemData {
  public:
    CharID weaponCharID = CharID::NONE;
    engine::Handle<::WeaponBase> weaponBase;

    ::WeaponBase* WeaponBase() const;
};
