#pragma once
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ItemStack.h"
#include "game/screens/FrameBase.h"
#include "game/screens/ItemStackView.h"

// A generic reward pop-up with a plain and a doubled claim.
class PopupRewardFrame : public FrameBase {
  public:
    engine::Handle<ItemStackView> prefItemStackView;
    // Read by OnShow for display and by Claim for payment, which leaves it empty.
    std::vector<ItemStack> lstItemStackView;
    engine::Handle<engine::RectTransform> containt;
    engine::Handle<engine::Button> claim;
    engine::Handle<engine::Button> adsClaim;

    // The record's name for the stacks while this pop-up offers them (Wallet).
    static constexpr const char* OFFER = "Popup";

    // The stacks the next showing grants.
    void SetRewards(std::vector<ItemStack> stacks) { lstItemStackView = std::move(stacks); }
    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Claim(int factor);
    int ViewCount() const { return static_cast<int>(views.size()); }

  private:
    // Made by the latest OnShow and destroyed by the next; without a prefab it stays empty.
    std::vector<engine::Handle<ItemStackView>> views;
};
