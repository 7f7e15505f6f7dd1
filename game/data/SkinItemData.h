#pragma once
#include "game/data/ItemData.h"
#include "game/data/Price.h"

// A hero skin: where it lives in the hero's skeleton and what it costs.
class SkinItemData : public ItemData {
  public:
    std::string skeletonAsset;
    std::string nameSkin;
    ::Price price;

    const std::string& NameSkin() const { return nameSkin; }
    const ::Price& Price() const { return price; }
};
