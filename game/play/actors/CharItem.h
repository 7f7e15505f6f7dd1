#pragma once
#include "game/play/actors/CharBase.h"

// A collectable the hero puts into its bag.
class CharItem : public CharBase {
  public:
    // Leaves the board and its room; the hero goes on by itself, so the callback is not called.
    void GetItem(std::function<void()> callback) override;
};
