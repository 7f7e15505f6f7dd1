#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ItemData.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/screens/FrameBase.h"
#include "game/screens/SkinView.h"

// The skin shop: three currency tabs of offers and a large preview of the hero in the chosen skin.
class ShopFrame : public FrameBase {
  public:
    struct TabShop {
        std::vector<const ItemData*> itemDatas;
        engine::Handle<engine::GameObject> skinViewContainer;
    };

    // Offers per row and the step between them in the tab's container.
    static constexpr int COLUMNS = 3;
    static constexpr float CELL_W = 330;
    static constexpr float CELL_H = 350;

    engine::Handle<RigUIBase> rigUI;
    engine::Handle<SkinView> skinViewPrefab;
    TabShop tabGold, tabGem, tabCrystal;
    engine::Handle<engine::Button> BtnGold, BtnGem, BtnCrystal;
    // Name and description of the previewed skin.
    engine::Handle<engine::Text> txtSkinName, txtSkinInfo;
    // The free part of the stage the preview grows into on taller screens.
    engine::Handle<engine::RectTransform> previewArea;

    ShopFrame() = default;
    ShopFrame(const ShopFrame& other);

    void Awake() override;
    void Start() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void CreateTab(TabShop& tab);
    void ButtonClick(engine::Button* button, TabShop& tab);
    void ShowButton(engine::Button* button);
    void OnSelect(SkinView* skinView);
    // The skin on the preview now.
    const std::string& PreviewSkin() const { return previewSkin; }
    const std::vector<engine::Handle<SkinView>>& Views() const { return views; }

    // The skins of one currency from the catalogue, in catalogue order.
    static std::vector<const ItemData*> SkinsPricedIn(ItemID currency);

  private:
    void Preview(const ItemData* item);
    void FitPreview();
    std::vector<engine::Handle<SkinView>> views;
    std::string previewSkin;
};
