#pragma once
#include <vector>

#include "game/data/ItemID.h"
#include "game/play/actors/CharBase.h"

// Dresses the hero in one of these skins for the rest of the level.
class RandomSkin : public CharBase {
  public:
    std::vector<ItemID> nameSkin;

    void GetItem(std::function<void()> callback) override;
};
