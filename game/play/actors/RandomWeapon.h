#pragma once
#include <vector>

#include "game/play/actors/CharItem.h"

// Gives the hero one of these weapons at random.
class RandomWeapon : public CharItem {
  public:
    std::vector<::CharID> nameSkin;

    void GetItem(std::function<void()> callback) override;
};
