#pragma once
#include <vector>

#include "game/actors/CharBase.h"
#include "game/data/ItemID.h"

// Dresses the hero in one of these skins for the rest of the level.
class RandomSkin : public CharBase {
  public:
    std::vector<ItemID> nameSkin;

    void GetItem(std::function<void()> callback) override;
};
