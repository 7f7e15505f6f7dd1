/*
 * Turns the item's stored weapon handle into a plain pointer.
 */
#include "game/data/WeaponItemData.h"

#include "game/actors/WeaponBase.h"

WeaponBase* WeaponItemData::WeaponBase() const { return weaponBase.Get(); }
