#pragma once
#include <optional>
#include <vector>

#include "game/data/ItemID.h"
#include "game/play/actors/CharBase.h"

// Dresses the hero in one of these skins for the rest of the level.
class RandomSkin : public CharBase {
  public:
    std::vector<ItemID> nameSkin;
    // The skin the play controller drew when the move was made; without one it is drawn here.
    std::optional<ItemID> drawn;

    void GetItem(std::function<void()> callback) override;
};
