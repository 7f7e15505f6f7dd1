/*
 * Declares a frame that acts as its own list data source: OnShow copies the stacks in, and the
 * list then pulls row count, height and cells from that copy.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "game/play/actors/CharStack.h"
#include "game/screens/BagFloorShow.h"
#include "game/screens/FrameBase.h"

class HeroMain;

// The hero's in-level bag in a recycling list, three stacks a row, the weapon in hand first.
class BagFrame : public FrameBase, public engine::IRecyclingListDataSource {
  public:
    engine::Handle<engine::RecyclingList> myScroller;
    engine::Handle<BagFloorShow> bagFloorShowPref;
    // A snapshot from OnShow, so later changes to the hero's bag appear when the frame is next
    // shown.
    std::vector<CharStack> lstCharStack;
    std::vector<CharStack> lstCharStackCache;
    // Stays empty when the weapon in hand is not among the bag's stacks.
    std::optional<CharStack> cacheCharStack;
    // Shown when the bag holds nothing yet.
    engine::Handle<engine::GameObject> objEmpty;

    BagFrame() = default;
    // Copies the scene references and leaves the stacks out, as OnShow fills them.
    BagFrame(const BagFrame& other);

    HeroMain* heroMain() const;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingListCell* GetCellView(engine::RecyclingList& list, int dataIndex,
                                           int cellIndex) override;
    std::optional<CharStack> GetCharStackByIndex(int index) const;

  private:
    int Columns() const;
};
