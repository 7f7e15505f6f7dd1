/*
 * Declares the list cell that shows up to three character stacks side by side, one in each
 * BagView.
 */
#pragma once
#include <optional>

#include "engine/object/Handle.h"
#include "engine/ui/RecyclingListCell.h"
#include "game/play/actors/CharStack.h"
#include "game/screens/BagView.h"

// One row of the bag list: three slots.
class BagFloorShow : public engine::RecyclingListCell {
  public:
    float height = 330;
    // Matches the three views and Show's three parameters; raising it alone adds no slot.
    int col = 3;
    engine::Handle<BagView> skinView1, skinView2, skinView3;

    BagFloorShow() = default;
    BagFloorShow(const BagFloorShow& other) = default;

    float Height() const { return height; }
    int Col() const { return col; }
    void Show(const std::optional<CharStack>& charStackI, const std::optional<CharStack>& charStackII,
              const std::optional<CharStack>& charStackIII);
};
