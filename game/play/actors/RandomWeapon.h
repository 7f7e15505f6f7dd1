#pragma once
#include <optional>
#include <vector>

#include "game/play/actors/CharItem.h"

// Gives the hero one of these weapons at random.
class RandomWeapon : public CharItem {
  public:
    std::vector<::CharID> nameSkin;
    // The weapon the play controller drew when the move was made; without one it is drawn here.
    std::optional<::CharID> drawn;

    void GetItem(std::function<void()> callback) override;
};
