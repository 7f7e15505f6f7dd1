#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ItemStack.h"
#include "game/screens/ItemStackView.h"

// One offer of the advertisement shop: its reward comes after the n-th advertisement watched for it.
class ItemADShop : public engine::Behaviour {
  public:
    engine::Handle<ItemStackView> isv;
    int numberAds = 3;
    engine::Handle<engine::Text> txtCount;
    engine::Handle<engine::Button> btnAds;
    // The reward; shown in isv.
    ItemStack reward;

    ItemADShop() = default;
    ItemADShop(const ItemADShop& other);

    // The saved progress toward the next grant.
    ItemStack* itemSave() const;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void GetReward();
    void BtnAds() { GetReward(); }
    void UpdateValue();

  private:
    void OnWatched(bool earned);
    int clickToken = 0;
};
