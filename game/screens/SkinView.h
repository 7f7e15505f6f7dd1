#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/EventKey.h"
#include "game/data/ItemData.h"
#include "game/data/SkinItemData.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/screens/ItemStackView.h"

// One skin offer of the shop: buy it, wear it once owned, or show that it is worn.
class SkinView : public engine::Behaviour {
  public:
    const ItemData* itemData = nullptr;
    const SkinItemData* skinItemData = nullptr;
    engine::Handle<engine::Button> btn_Select;
    engine::Handle<DisplayObjects> displayObj;
    engine::Handle<engine::Button> btn_Buy;
    engine::Handle<engine::Button> btn_Use;
    engine::Handle<ItemStackView> itemView;
    std::function<void(SkinView*)> onSelect;
    engine::Handle<RigUIBase> rigBase;
    // Shown while the skin is the worn one (the offer has no control then).
    engine::Handle<engine::GameObject> objWorn;
    engine::Handle<engine::Text> txtName;

    SkinView() = default;
    SkinView(const SkinView& other);

    void SetItemData(const ItemData* item);
    void OnStart();
    void Show();
    void OnSelect();
    void OnBuyItem();
    void OnUseItem();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnSkinChange(const EventKey::EventSkinChange& e);
    bool listening = false;
};
