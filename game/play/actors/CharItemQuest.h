#pragma once
#include <string>

#include "game/play/actors/CharItem.h"

// A quest item (the key): the hero's marker shows iconForArrow while the bag holds it.
class CharItemQuest : public CharItem {
  public:
    std::string iconForArrow;

    const std::string& IconForArrow() const { return iconForArrow; }
};
