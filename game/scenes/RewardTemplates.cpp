#include "game/scenes/RewardTemplates.h"

#include "engine/render/SpriteLibrary.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/CheckBox.h"
#include "game/screens/DailyFrame.h"
#include "game/screens/ItemStackView.h"
#include "game/screens/ui/ArtBuild.h"

using engine::Color;
using engine::Paint;
using engine::RectTransform;
using engine::Vec2;
using engine::VectorArt;
using Style = UIKit::Style;

namespace {

std::shared_ptr<engine::Sprite> Art(const char* name) { return engine::SpriteLibrary::Get(name); }

// A rim drawn around a claimable day.
std::shared_ptr<engine::Sprite> GlowRim() {
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        a.AddRoundedRect({3, 3, 184, 224}, 30, {}, Paint::Solid(UIPalette::Gold()), 7);
    });
    return sprite;
}

// Tiles grow when selected: whole sprites of their own size scale without slicing seams.
std::shared_ptr<engine::Sprite> TileBack() {
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        a.AddRoundedRect(
            {2, 2, 186, 226}, 28,
            Paint::Linear({0, 0}, {0, 230}, ArtBuild::Stops(UIPalette::Panel(), UIPalette::Night())),
            Paint::Solid(UIPalette::Edge()), 4);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> TileShade() {
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        a.AddRoundedRect({2, 2, 186, 226}, 28, Paint::Solid(Color(0.02f, 0.03f, 0.09f, 0.6f)));
    });
    return sprite;
}

RectTransform* Overlay(RectTransform* tile, const char* name) {
    RectTransform* rt = UIKit::Fill(name, tile);
    UIKit::AddImage(rt, TileShade())->raycastTarget = false;
    return rt;
}

CheckBox* DayTile(RectTransform* parent) {
    RectTransform* tile = UIKit::Rect("DayTile", parent, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {190, 230});
    UIKit::AddImage(tile, TileBack());
    auto* box = tile->gameObject()->AddComponent<CheckBox>();
    box->btnSelect = tile->gameObject()->AddComponent<engine::Button>();

    RectTransform* head = UIKit::Rect("Head", tile, {0.5f, 1}, {0.5f, 1}, {0, -8}, {170, 56});
    RectTransform* word = UIKit::Rect("Word", head, {0.5f, 0.5f}, {1, 0.5f}, {12, 0}, {100, 56});
    UIKit::Label(word, "DAY", UIKit::SMALL * 0.8f, UIPalette::Muted(), engine::TextAnchor::MIDDLE_RIGHT);
    RectTransform* number = UIKit::Rect("Number", head, {0.5f, 0.5f}, {0, 0.5f}, {20, 0}, {60, 56});
    box->txt = UIKit::Label(number, "1", UIKit::SMALL, UIPalette::Text(), engine::TextAnchor::MIDDLE_LEFT);

    RectTransform* reward = UIKit::Rect("Reward", tile, {0.5f, 0}, {0.5f, 0}, {0, 10}, {180, 160});
    auto* view = reward->gameObject()->AddComponent<ItemStackView>();
    view->icon = UIKit::AddImage(UIKit::Rect("Icon", reward, {0.5f, 1}, {0.5f, 1}, {0, 0}, {104, 104}),
                                 UIKit::Icon("icons/coin"));
    RectTransform* amount = UIKit::Rect("Amount", reward, {0.5f, 0}, {0.5f, 0}, {0, 0}, {180, 52});
    view->txt_Amount = UIKit::Label(amount, "0", UIKit::SMALL, UIPalette::Text());

    RectTransform* ready = UIKit::Fill("IsClaim", tile);
    UIKit::AddImage(ready, GlowRim())->raycastTarget = false;
    box->isClaim = ready->gameObject();

    RectTransform* locked = Overlay(tile, "UnCheck");
    UIKit::AddImage(UIKit::Rect("Lock", locked, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {96, 96}),
                    Art("ui/lock_badge"))
        ->raycastTarget = false;
    box->unCheck = locked->gameObject();

    RectTransform* done = Overlay(tile, "Check");
    UIKit::AddImage(UIKit::Rect("Tick", done, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {110, 110}),
                    Art("ui/check"))
        ->raycastTarget = false;
    box->check = done->gameObject();
    tile->gameObject()->SetActive(false);
    return box;
}

}  // namespace

FrameBase* RewardTemplates::DailyFrame() {
    return FrameTemplate::Cached<::DailyFrame>("DailyFrame", [](engine::GameObject* go, ::DailyFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card =
            UIKit::Card(go->transform(), "DAILY REWARD", {0, -60}, {1000, 1400}, Style::CORAL);
        RectTransform* tiles = UIKit::Rect("Days", card, {0.5f, 1}, {0.5f, 1}, {0, -220}, {960, 620});
        f->lstCheckBoxTransform = tiles;
        f->prefCheckBox = DayTile(tiles);
        f->lstReward = {{ItemID::COIN, 100}, {ItemID::COIN, 200}, {ItemID::GEM, 10}, {ItemID::COIN, 400},
                        {ItemID::GEM, 20},   {ItemID::COIN, 800}, {ItemID::GEM, 50}};

        RectTransform* stage = UIKit::Rect("Stage", card, {0.5f, 0}, {0.5f, 0}, {0, 270}, {880, 440});
        UIKit::AddImage(stage,
                        UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 40));
        RectTransform* rays = UIKit::Rect("Rays", stage, {0.5f, 1}, {0.5f, 0.5f}, {-200, -220}, {420, 420});
        UIKit::AddImage(rays, Art("ui/glow_rays"))->raycastTarget = false;
        f->srChestGold = Art("ui/chest_open");
        f->srChestGem = Art("ui/chest_closed");
        RectTransform* chest = UIKit::Rect("Chest", stage, {0.5f, 1}, {0.5f, 0.5f}, {-200, -220}, {330, 285});
        f->imgChest = UIKit::AddImage(chest, f->srChestGold);
        RectTransform* day = UIKit::Rect("Day", stage, {0.5f, 1}, {0.5f, 0.5f}, {200, -150}, {440, 110});
        f->txtDay = UIKit::Label(day, "DAY 1", UIKit::HEADING, UIPalette::Text());
        RectTransform* amount =
            UIKit::Rect("Amount", stage, {0.5f, 1}, {0.5f, 0.5f}, {200, -280}, {440, 110});
        f->txtAmout = UIKit::Label(amount, "100 COIN", UIKit::HEADING, UIPalette::Gold());
        f->txtAmout->outlineWidth = 5;

        f->btnClaim = UIKit::MakeButton(card, "Claim", "CLAIM", Style::GOLD, {0.5f, 0}, {0, 130}, {520, 170});
        RectTransform* claimed = UIKit::Rect("Claimed", card, {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {520, 170});
        UIKit::AddImage(claimed, UIKit::Pill(Style::DARK));
        UIKit::Label(claimed, "CLAIMED", UIKit::BODY, UIPalette::Muted());
        f->objClaim = claimed->gameObject();
        claimed->gameObject()->SetActive(false);

        FrameTemplate::CloseButton(card);
        UIAnimation *show = nullptr, *hide = nullptr;
        UIKit::PopMotion(go, card, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;
        go->SetActive(false);
    });
}

FrameBase* RewardTemplates::SpinFrame() { return nullptr; }
