#include "game/data/WeaponItemData.h"

#include "game/play/actors/WeaponBase.h"

WeaponBase* WeaponItemData::WeaponBase() const { return weaponBase.Get(); }
