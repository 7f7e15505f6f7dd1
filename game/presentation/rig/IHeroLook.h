#pragma once
#include "game/data/CharID.h"
#include "game/data/ItemID.h"

// What the hero wears, read by its rig when it dresses the skeletons.
class IHeroLook {
  public:
    virtual ~IHeroLook() = default;
    virtual CharID HeroWeaponID() const = 0;
    virtual ItemID HeroSkinID() const = 0;
};
