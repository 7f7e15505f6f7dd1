/*
 * Builds the widget trees of the free-reward card, the bag and the hero shop, plus the two smaller
 * templates that the bag and shop repeat: a row of three bag slots and a skin card. The public
 * methods pass a builder to Cached, while SkinViewTemplate and BagRowTemplate do their own lookup
 * and registration in Resources. Building the bag or the shop frame also fetches its smaller
 * template and stores it in the frame as the prefab to fill the list or grid with. The builders
 * only create widgets and hand out references; the frame and view components receive them through
 * their fields.
 */
#include "game/scenes/ShopTemplates.h"

#include <functional>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Mask.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/ADShopFrame.h"
#include "game/screens/BagFloorShow.h"
#include "game/screens/BagFrame.h"
#include "game/screens/BagView.h"
#include "game/screens/CharStackView.h"
#include "game/screens/ItemADShop.h"
#include "game/screens/ShopFrame.h"
#include "game/screens/SkinView.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

namespace {

RigUIBase* HeroFigure(engine::Transform* parent, const std::string& name, Vec2 pos, float scale) {
    // The 10 by 10 slot only marks where the figure stands, at the bottom centre of the parent.
    // The figure's size comes from scale: 112 on a skin card, 215 on the shop stage.
    RectTransform* slot = UIKit::Rect(name, parent, {0.5f, 0}, {0.5f, 0}, pos, {10, 10});
    return CastRigs::BuildUI(*slot->gameObject(), "hero", "idle_0", scale);
}

// A price pill: the currency icon and the amount, shown by an ItemStackView.
engine::Button* PriceButton(engine::Transform* parent, ItemStackView** view) {
    // The button's own label stays empty because the icon and the amount take its place. The icon
    // covers 20 to 90 and the amount 96 to 246 of the 260 width. The coin and "0" are starting
    // content, and the ItemStackView holds both widgets.
    engine::Button* b = UIKit::MakeButton(parent, "Buy", "", Style::GOLD, {0.5f, 0}, {0, 55}, {260, 92});
    auto* stack = b->gameObject()->AddComponent<ItemStackView>();
    stack->icon =
        UIKit::AddImage(UIKit::Rect("Icon", b->transform(), {0, 0.5f}, {0, 0.5f}, {20, 4}, {70, 70}),
                        UIKit::Icon("icons/coin"));
    RectTransform* amount = UIKit::Rect("Amount", b->transform(), {0, 0.5f}, {0, 0.5f}, {96, 2}, {150, 76});
    stack->txt_Amount =
        UIKit::Label(amount, "0", UIKit::SMALL + 4, UIPalette::Text(), engine::TextAnchor::MIDDLE_LEFT);
    *view = stack;
    return b;
}

SkinView* SkinViewTemplate() {
    static const char* path = "Screens/SkinView";
    // A template already registered under this path is returned as it is, so later calls neither
    // build it again nor pick up different settings.
    if (SkinView* v = engine::Resources::Load<SkinView>(path)) return v;
    auto tmpl = engine::GameObject::CreateTemplate<RectTransform>("SkinView");
    auto* card = static_cast<RectTransform*>(tmpl->transform());
    // The card is 20 smaller than a grid cell each way, so cards placed one cell apart keep a gap
    // of 20.
    card->Place({0.5f, 1}, {0.5f, 1}, {}, {ShopFrame::CELL_W - 20, ShopFrame::CELL_H - 20});
    auto* view = tmpl->AddComponent<SkinView>();
    UIKit::AddImage(card, UIKit::Panel(UIPalette::Panel(), UIPalette::PanelDark(), UIPalette::Edge(), 36));
    view->btn_Select = tmpl->AddComponent<engine::Button>();
    RectTransform* name = UIKit::Rect("Name", card, {0.5f, 1}, {0.5f, 1}, {0, -8}, {300, 56});
    view->txtName = UIKit::Label(name, "", UIKit::SMALL - 4, UIPalette::Text());
    // The name has a single strip 56 high, so it must stay on one line.
    view->txtName->wrap = false;
    view->rigBase = HeroFigure(card, "Figure", {0, 104}, 112);

    RectTransform* controls = UIKit::Fill("Controls", card);
    auto* display = controls->gameObject()->AddComponent<DisplayObjects>();
    ItemStackView* price = nullptr;
    engine::Button* buy = PriceButton(controls, &price);
    view->btn_Buy = buy;
    view->itemView = price;
    engine::Button* use =
        UIKit::MakeButton(controls, "Use", "WEAR", Style::TEAL, {0.5f, 0}, {0, 55}, {260, 92});
    view->btn_Use = use;
    // Entry 0 is the buy button and entry 1 the wear button. They occupy the same place, so the
    // order here must agree with whoever picks one through displayObj.
    display->lstObj = {buy->gameObject(), use->gameObject()};
    view->displayObj = display;

    // The WEARING badge takes the same place as the two buttons but is a child of the card, not of
    // Controls, so it can be shown while Controls is hidden.
    RectTransform* worn = UIKit::Rect("Worn", card, {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {260, 86});
    UIKit::AddImage(worn, UIKit::Panel(UIPalette::Night(), UIPalette::Night(), UIPalette::Gold(), 40));
    UIKit::Label(worn, "WEARING", UIKit::SMALL, UIPalette::Gold());
    view->objWorn = worn->gameObject();
    // The move hands the template over to Resources, so tmpl must not be used after it. The plain
    // view pointer was taken earlier and stays usable because the object itself lives on there.
    engine::Resources::AddTemplate(path, std::move(tmpl));
    return view;
}

engine::Button* TabButton(engine::Transform* parent, const std::string& name, const std::string& label,
                          const std::string& icon, float x) {
    engine::Button* b =
        UIKit::MakeButton(parent, name, label, Style::GOLD, {0.5f, 0.5f}, {x, 0}, {330, 116}, icon);
    // The text is looked up among the button's children to set its size, and the check covers a
    // button without one.
    if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>()) t->SetFontSize(UIKit::SMALL);
    return b;
}

BagView* BagSlot(engine::Transform* row, const std::string& name, float x) {
    RectTransform* slot = UIKit::Rect(name, row, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {250, 290});
    UIKit::AddImage(slot, UIKit::Panel(UIPalette::Panel(), UIPalette::PanelDark(), UIPalette::Edge(), 36));
    auto* view = slot->gameObject()->AddComponent<BagView>();
    // Icon and amount sit in their own layer, so the stack can be hidden without touching the
    // slot's panel or its button.
    RectTransform* stack = UIKit::Fill("Stack", slot);
    auto* csv = stack->gameObject()->AddComponent<CharStackView>();
    // The icon starts without a sprite; the CharStackView keeps the image so that one can be set
    // later.
    csv->icon =
        UIKit::AddImage(UIKit::Rect("Icon", stack, {0.5f, 1}, {0.5f, 1}, {0, -22}, {150, 150}), nullptr);
    RectTransform* amount = UIKit::Rect("Amount", stack, {1, 1}, {1, 1}, {-16, -14}, {120, 56});
    csv->txt_Amount =
        UIKit::Label(amount, "", UIKit::SMALL, UIPalette::Text(), engine::TextAnchor::MIDDLE_RIGHT);
    csv->txt_Amount->outlineWidth = 4;
    view->charStackView = csv;
    view->btn_Use = UIKit::MakeButton(slot, "Use", "USE", Style::TEAL, {0.5f, 0}, {0, 56}, {200, 86});
    // The IN HAND pill lies where the USE button is, since a slot shows one or the other.
    RectTransform* using_ = UIKit::Rect("Using", slot, {0.5f, 0}, {0.5f, 0.5f}, {0, 56}, {210, 80});
    UIKit::AddImage(using_, UIKit::Pill(Style::GOLD));
    UIKit::Label(using_, "IN HAND", UIKit::SMALL - 6, UIPalette::Text());
    view->obj_Using = using_->gameObject();
    return view;
}

BagFloorShow* BagRowTemplate() {
    static const char* path = "Screens/BagFloorShow";
    if (BagFloorShow* r = engine::Resources::Load<BagFloorShow>(path)) return r;
    auto tmpl = engine::GameObject::CreateTemplate<RectTransform>("BagFloorShow");
    static_cast<RectTransform*>(tmpl->transform())->Place({0.5f, 1}, {0.5f, 1}, {}, {820, 310});
    auto* row = tmpl->AddComponent<BagFloorShow>();
    // The height repeats the 310 given to Place above, and col repeats the number of slots below.
    // Change each pair together, or the list will reckon with a row that differs from the one
    // built.
    row->height = 310;
    row->col = 3;
    // Slots are 250 wide and 270 apart, so there is 20 between them and the three cover -395 to
    // 395, inside the row's 820.
    row->skinView1 = BagSlot(tmpl->transform(), "Slot1", -270);
    row->skinView2 = BagSlot(tmpl->transform(), "Slot2", 0);
    row->skinView3 = BagSlot(tmpl->transform(), "Slot3", 270);
    engine::Resources::AddTemplate(path, std::move(tmpl));
    return row;
}

}  // namespace

FrameBase* ShopTemplates::ADShopFrame() {
    // As a template argument, the unqualified name would find this static method instead of the
    // frame class, hence the leading ::.
    return FrameTemplate::Cached<::ADShopFrame>("ADShopFrame", [](engine::GameObject* go, ::ADShopFrame* f) {
        UIKit::AddImage(UIKit::Fill("Dim", go->transform()), nullptr, UIPalette::Dim());
        RectTransform* card =
            UIKit::Card(go->transform(), "FREE REWARDS", {0, 40}, {920, 1000}, Style::CORAL);
        RectTransform* hint = UIKit::Rect("Hint", card, {0.5f, 1}, {0.5f, 1}, {0, -105}, {820, 90});
        UIKit::Label(hint, "Watch videos to earn rewards", UIKit::SMALL, UIPalette::Muted(),
                     engine::TextAnchor::MIDDLE_CENTER, false);
        struct Offer {
            const char* name;
            ItemStack reward;
            int ads;
        } offers[] = {{"Coins", {ItemID::COIN, 100}, 2},
                      {"Gems", {ItemID::GEM, 20}, 3},
                      {"Crystals", {ItemID::CRYSTAL, 5}, 3}};
        // y is the centre of a row below the card's top. Rows are 230 high and 250 apart, so the
        // three sit at -290, -540 and -790, the last ending at 905 of the card's 1000. A fourth
        // would be centred at -1040, off the card, so a longer table needs a taller card or a
        // scroller.
        float y = -290;
        for (const Offer& o : offers) {
            RectTransform* row = UIKit::Rect(o.name, card, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {820, 230});
            UIKit::AddImage(row,
                            UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 40));
            auto* offer = row->gameObject()->AddComponent<ItemADShop>();
            offer->reward = o.reward;
            offer->numberAds = o.ads;
            RectTransform* stack = UIKit::Rect("Reward", row, {0, 0.5f}, {0, 0.5f}, {30, 0}, {300, 180});
            stack->SetPivot({0, 0.5f});
            auto* isv = stack->gameObject()->AddComponent<ItemStackView>();
            // Each row starts with the coin icon, whatever its reward; the real item and amount
            // are in offer->reward. The same goes for the "0 / 3" text below, which does not
            // follow numberAds.
            isv->icon = UIKit::AddImage(UIKit::Rect("Icon", stack, {0, 0.5f}, {0, 0.5f}, {0, 0}, {140, 140}),
                                        UIKit::Icon("icons/coin"));
            RectTransform* amount = UIKit::Rect("Amount", stack, {0, 0.5f}, {0, 0.5f}, {160, 0}, {170, 90});
            amount->SetPivot({0, 0.5f});
            isv->txt_Amount = UIKit::Label(amount, "0", UIKit::HEADING - 8, UIPalette::Gold(),
                                           engine::TextAnchor::MIDDLE_LEFT);
            offer->isv = isv;
            offer->btnAds = UIKit::MakeButton(row, "Watch", "WATCH", Style::GOLD, {1, 0.5f}, {-170, 22},
                                              {300, 120}, "ui/ad_badge");
            if (auto* label = offer->btnAds->gameObject()->GetComponentInChildren<engine::Text>())
                label->SetFontSize(UIKit::SMALL + 2);
            RectTransform* count = UIKit::Rect("Count", row, {1, 0.5f}, {0.5f, 0.5f}, {-190, -68}, {300, 56});
            offer->txtCount = UIKit::Label(count, "0 / 3", UIKit::SMALL - 4, UIPalette::Text());
            y -= 250;
        }
        FrameTemplate::CloseButton(card);
        FrameTemplate::PopIn(go, card, f);
    });
}

FrameBase* ShopTemplates::BagFrame() {
    return FrameTemplate::Cached<::BagFrame>("BagFrame", [](engine::GameObject* go, ::BagFrame* f) {
        UIKit::AddImage(UIKit::Fill("Dim", go->transform()), nullptr, UIPalette::Dim());
        RectTransform* card = UIKit::Card(go->transform(), "BAG", {0, 40}, {920, 1160}, Style::TEAL);
        // The insets run left, bottom, right, top, so 110 is kept free under the title. The card's
        // 920 less 40 on each side leaves 840, enough for the 820 wide rows.
        RectTransform* view = UIKit::Fill("List", card, 40, 40, 40, 110);
        // The mask clips rows that scroll past the viewport. Its image is there for the mask and
        // not to be seen, which is why its graphic is off and its alpha is 0.01.
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        UIKit::AddImage(view, nullptr, engine::Color(0, 0, 0, 0.01f));
        auto* list = view->gameObject()->AddComponent<engine::RecyclingList>();
        list->spacing = 16;
        list->paddingTop = 10;
        f->myScroller = list;
        // The row template is registered during this build if it was not there yet, so the list
        // has its prefab as soon as the frame exists.
        f->bagFloorShowPref = BagRowTemplate();
        // The message is a child of the card and not of the list, so it is neither clipped nor
        // scrolled with the rows.
        RectTransform* empty = UIKit::Rect("Empty", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 200});
        UIKit::Label(empty, "Nothing collected yet.\nWeapons you find can be equipped here.", UIKit::BODY - 8,
                     UIPalette::Muted(), engine::TextAnchor::MIDDLE_CENTER, false);
        f->objEmpty = empty->gameObject();
        FrameTemplate::CloseButton(card);
        FrameTemplate::PopIn(go, card, f);
    });
}

FrameBase* ShopTemplates::ShopFrame() {
    return FrameTemplate::Cached<::ShopFrame>("ShopFrame", [](engine::GameObject* go, ::ShopFrame* f) {
        engine::Transform* root = go->transform();
        UIKit::AddImage(UIKit::Fill("Backdrop", root), UIKit::Backdrop());
        // Offers and tabs sit above the banner; the stage takes whatever height the screen has left.
        constexpr float gridH = 2 * ::ShopFrame::CELL_H;
        constexpr float gridBottom = UIKit::BANNER_HEIGHT + 25;
        constexpr float tabsY = gridBottom + gridH + 75;
        RectTransform* title =
            UIKit::Rect("Title", root, {0.5f, 1}, {0.5f, 0.5f}, {0, -UIKit::TOP_BAR - 70}, {620, 130});
        UIKit::AddImage(title, UIKit::Pill(Style::GOLD));
        UIKit::Label(title, "HERO SHOP", UIKit::HEADING, UIPalette::Text());
        FrameTemplate::CloseButton(root, {1, 1}, {-100, -UIKit::TOP_BAR - 70});

        // The bottom inset of tabsY + 85 clears the tabs, whose upper edge is at tabsY + 65, by
        // 20. The top inset clears the title, which ends 135 below the top bar, by 15.
        RectTransform* stage = UIKit::Fill("Stage", root, 60, tabsY + 85, 60, UIKit::TOP_BAR + 150);
        UIKit::AddImage(stage,
                        UIKit::Panel(UIPalette::Dusk(), UIPalette::PanelDark(), UIPalette::Edge(), 48));
        RectTransform* name = UIKit::Rect("SkinName", stage, {0.5f, 1}, {0.5f, 1}, {0, -22}, {900, 72});
        f->txtSkinName = UIKit::Label(name, "", UIKit::BODY, UIPalette::Gold());
        RectTransform* info = UIKit::Rect("SkinInfo", stage, {0.5f, 1}, {0.5f, 1}, {0, -94}, {920, 56});
        f->txtSkinInfo = UIKit::Label(info, "", UIKit::SMALL - 6, UIPalette::Muted(),
                                      engine::TextAnchor::MIDDLE_CENTER, false);
        RectTransform* area = UIKit::Fill("PreviewArea", stage, 0, 40, 0, 140);
        f->previewArea = area;
        f->rigUI = HeroFigure(stage, "Preview", {0, 34}, 215);

        RectTransform* tabs = UIKit::Rect("Tabs", root, {0.5f, 0}, {0.5f, 0.5f}, {0, tabsY}, {1040, 130});
        // The tabs are 340 apart for a width of 330, leaving 10 between neighbours.
        f->BtnGold = TabButton(tabs, "TabGold", "GOLD", "icons/coin", -340);
        f->BtnGem = TabButton(tabs, "TabGem", "GEMS", "icons/gem", 0);
        f->BtnCrystal = TabButton(tabs, "TabCrystal", "CRYSTAL", "icons/crystal", 340);

        RectTransform* grid =
            UIKit::Rect("Offers", root, {0.5f, 0}, {0.5f, 0}, {0, gridBottom}, {1040, gridH});
        // The loop goes over pointers so that the assignment reaches the frame's own tab members
        // and not copies. The three containers cover the same area, one for each currency, and
        // start without cards.
        for (auto* tab : {&f->tabGold, &f->tabGem, &f->tabCrystal}) {
            RectTransform* c = UIKit::Rect("Container", grid, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1040, gridH});
            tab->skinViewContainer = c->gameObject();
        }
        f->skinViewPrefab = SkinViewTemplate();
        UIAnimation *show = nullptr, *hide = nullptr;
        // Both calls work on the same pair of pointers, so the frame must take them only after the
        // second. The grid's offset is 1200 downwards and the title's 500 upwards.
        UIKit::SlideMotion(go, grid, {0, -1200}, &show, &hide);
        UIKit::SlideMotion(go, title, {0, 500}, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;
        // This frame slides its parts instead of using PopIn, and the template is left inactive
        // once everything is wired.
        go->SetActive(false);
    });
}
