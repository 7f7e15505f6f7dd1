/*
 * Looks up a weapon item's template through the installed hook, null without one.
 */
#include "game/data/WeaponItemData.h"

#include "game/data/TemplateHooks.h"

WeaponBase* WeaponItemData::WeaponBase() const {
    const auto& find = TemplateHooks::Get().weaponBase;
    return find ? find(*this) : nullptr;
}
