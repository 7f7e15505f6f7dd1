/*
 * Builds the menu and game screens as object trees: a method makes the pictures, labels and
 * buttons of a frame and stores them in the frame's fields for the frame class to work with. The
 * building is a lambda passed to FrameTemplate::Cached; only EventFrame is forwarded elsewhere.
 * Order matters inside a lambda: siblings made later are drawn over earlier ones, a button must
 * exist before a badge or glow is hung on it, and motions come after the objects they move. Full
 * screens set up slides and end inactive, while the cards over a Dimmer use PopIn.
 */
#include "game/scenes/ScreenTemplates.h"

#include <functional>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "game/guide/LevelHint.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/RigNames.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/scenes/EventTemplates.h"
#include "game/scenes/FrameTemplate.h"
#include "game/scenes/QuestScreenTemplate.h"
#include "game/scenes/RewardTemplates.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/TutorialTemplates.h"
#include "game/screens/ButtonClose.h"
#include "game/screens/CastleFrame.h"
#include "game/screens/ContinentsFrame.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameCheat.h"
#include "game/screens/GameFrameMinimap.h"
#include "game/screens/HomeFrame.h"
#include "game/screens/HomeUIManager.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/PopupRewardFrame.h"
#include "game/screens/TabMember.h"
#include "game/screens/VictoryFrame.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

namespace {

using FrameTemplate::Cached;
using FrameTemplate::CloseButton;
using FrameTemplate::Dimmer;

// pos is the centre of the band, measured from the top centre of the parent. The band is 150 high,
// so {0, -75} puts its upper edge on the parent's. The label does not wrap, so a longer text needs
// a larger width.
engine::Text* Ribbon(engine::Transform* parent, const std::string& text, Vec2 pos, float width, Style style) {
    RectTransform* band = UIKit::Rect("Ribbon", parent, {0.5f, 1}, {0.5f, 0.5f}, pos, {width, 150});
    UIKit::AddImage(band, UIKit::Pill(style));
    engine::Text* t = UIKit::Label(band, text, UIKit::HEADING, UIPalette::Text());
    t->wrap = false;
    static_cast<RectTransform*>(t->transform())->Stretch(40, 10, 40, 0);
    return t;
}

// Makes one reward box with its view wired to the icon and the amount. The id only picks the look:
// GEM gives the gem and teal, any other id the coin and gold, and it is not stored in the view
// here.
ItemStackView* StackView(engine::Transform* parent, const std::string& name, ItemID id, Vec2 pos) {
    RectTransform* box = UIKit::Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {300, 300});
    UIKit::AddImage(box, UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 36));
    auto* view = box->gameObject()->AddComponent<ItemStackView>();
    view->icon = UIKit::AddImage(UIKit::Rect("Icon", box, {0.5f, 1}, {0.5f, 1}, {0, -24}, {170, 170}),
                                 UIKit::Icon(id == ItemID::GEM ? "icons/gem" : "icons/coin"));
    RectTransform* amount = UIKit::Rect("Amount", box, {0.5f, 0}, {0.5f, 0}, {0, 18}, {280, 90});
    view->txt_Amount =
        UIKit::Label(amount, "0", UIKit::HEADING, id == ItemID::GEM ? UIPalette::Teal() : UIPalette::Gold());
    return view;
}

// Keeps a button's label clear of a badge on its right side.
void Narrow(engine::Button* button, float left, float right) {
    // The label is looked up by the child name Text. Without such a child the cast gives null and
    // the button stays as it was, with no error. left and right are margins: 185 and 40 on a 640
    // wide button leave 415 for the words.
    if (auto* label = dynamic_cast<RectTransform*>(button->transform()->Find("Text")))
        label->Stretch(left, 8, right, 0);
}

template <class F>
F* InfoFrame(const std::string& name, const std::string& title, const std::string& icon,
             const std::string& body) {
    return Cached<F>(name, [&](engine::GameObject* go, F* frame) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), title, {0, 60}, {900, 1000}, Style::TEAL);
        UIKit::AddImage(UIKit::Rect("Art", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {420, 420}),
                        UIKit::Icon(icon));
        RectTransform* text = UIKit::Rect("Body", card, {0.5f, 0}, {0.5f, 0}, {0, 170}, {780, 240});
        UIKit::Label(text, body, UIKit::BODY, UIPalette::Muted(), engine::TextAnchor::MIDDLE_CENTER, false);
        CloseButton(card);
        FrameTemplate::PopIn(go, card, frame);
    });
}

// Builds both columns of buttons from one table. The frame's field, the slot's place and the
// stagger of its slide follow from the entry, so a new button is one more row; within a side,
// table order is the order from top to bottom. Needs the HomeUIManager first, as each button adds
// its glint to anim's list.
void HomeSideButtons(engine::GameObject* go, HomeFrame* f, HomeUIManager* anim) {
    struct Entry {
        engine::Handle<engine::Button>* field;
        const char* name;
        const char* icon;
        const char* caption;
        Style style;
        bool left;
    };
    Entry entries[] = {
        {&f->btn_Spin, "Spin", "ui/wheel", "SPIN", Style::VIOLET, true},
        {&f->btn_Daily, "Daily", "ui/calendar", "DAILY", Style::CORAL, true},
        {&f->btn_Quest, "Quest", "ui/scroll", "QUESTS", Style::TEAL, true},
        {&f->btn_Event, "Event", "ui/event", "EVENT", Style::GOLD, true},
        {&f->btn_Shop, "Shop", "ui/shop_bag", "SHOP", Style::GOLD, false},
        {&f->btn_ADShop, "ADShop", "ui/ad_badge", "FREE", Style::CORAL, false},
        {&f->btn_Castle, "Castle", "ui/castle", "CASTLE", Style::VIOLET, false},
        {&f->btn_Setting, "Setting", "ui/gear", "SETTINGS", Style::DARK, false},
    };
    int row[2] = {0, 0};
    for (Entry& e : entries) {
        // r refers to the side's own counter and is raised inside the slot's position below, so
        // the stagger at the end of the loop already sees the next value: the first button sits at
        // -590 with 0.05, the second at -820 with 0.10, the fourth at -1280 with 0.20.
        int& r = row[e.left ? 0 : 1];
        RectTransform* column = UIKit::Rect(
            std::string(e.name) + "Slot", go->transform(), {e.left ? 0.0f : 1.0f, 1}, {0.5f, 0.5f},
            {e.left ? 120.0f : -120.0f, -590.0f - 230.0f * static_cast<float>(r++)}, {170, 170});
        engine::Button* b =
            UIKit::IconButton(column, e.name, e.icon, e.caption, e.style, {0.5f, 0.5f}, {0, 0});
        *e.field = b;
        anim->lstRig.push_back(CastRigs::BuildMenuGlint(*b->gameObject(), 190));
        // SlideMotion takes the addresses of plain pointers, so the handles are copied out, passed
        // and stored back. Reading them from the frame on each turn carries the same pair from one
        // button to the next.
        UIAnimation* show = f->showAnimation.Get();
        UIAnimation* hide = f->hideAnimation.Get();
        // The slot slides and the button goes along as its child. An offset of 320 is enough to
        // clear the screen: the left slot is centred on 120 and 170 wide, so its right edge moves
        // from 205 to -115.
        UIKit::SlideMotion(go, column, {e.left ? -320.0f : 320.0f, 0}, &show, &hide,
                           0.05f * static_cast<float>(r));
        f->showAnimation = show;
        f->hideAnimation = hide;
    }
}

// The hero at the castle gate and the light strips on its walls, drawn over the castle, under the menu.
void HomeFigures(engine::Transform* root) {
    // These places follow the castle picture, which HomeFrame shows at twice its size from 330 up.
    // The hero at 690 is (690 - 330) / 2 = 180 above the picture's bottom, at y = 540 - 180 = 360,
    // inside the gate drawn from 330 to 430. If the castle is moved or resized, these three have
    // to move with it.
    RectTransform* tower = UIKit::Rect("LightsTower", root, {0.5f, 0}, {0.5f, 0}, {0, 1250}, {10, 10});
    CastRigs::BuildLights(*tower->gameObject(), 62);
    RectTransform* wall = UIKit::Rect("LightsWall", root, {0.5f, 0}, {0.5f, 0}, {0, 1005}, {10, 10});
    CastRigs::BuildLights(*wall->gameObject(), 185);
    RectTransform* hero = UIKit::Rect("HomeHero", root, {0.5f, 0}, {0.5f, 0}, {0, 690}, {10, 10});
    CastRigs::BuildHomeHero(*hero->gameObject(), 270);
}
}  // namespace

FrameBase* ScreenTemplates::HomeFrame() {
    // The leading :: picks the frame class; inside ScreenTemplates the bare name is this method.
    return Cached<::HomeFrame>("HomeFrame", [](engine::GameObject* go, ::HomeFrame* f) {
        engine::Transform* root = go->transform();
        UIKit::AddImage(UIKit::Fill("Sky", root), SceneArt::Sky())->envelopeAspect = true;
        UIKit::AddImage(UIKit::Rect("Castle", root, {0.5f, 0}, {0.5f, 0}, {0, 330}, {1080, 1080}),
                        SceneArt::CastleView());
        RectTransform* title =
            UIKit::Rect("Title", root, {0.5f, 1}, {0.5f, 1}, {0, -UIKit::TOP_BAR - 20}, {900, 200});
        engine::Text* t = UIKit::Label(title, "PARAPET", UIKit::TITLE * 1.3f, UIPalette::Gold());
        t->outlineWidth = 10;
        RectTransform* sub =
            UIKit::Rect("Subtitle", root, {0.5f, 1}, {0.5f, 1}, {0, -UIKit::TOP_BAR - 200}, {900, 80});
        UIKit::Label(sub, "CASTLE OF A HUNDRED ROOMS", UIKit::SMALL, UIPalette::Text());

        HomeFigures(root);
        auto* anim = go->AddComponent<HomeUIManager>();
        HomeSideButtons(go, f, anim);
        // The badges hang on buttons that HomeSideButtons has just stored in the frame, so these
        // two calls cannot come before it.
        QuestScreenTemplate::AddBadge(f->btn_Quest.Get());
        RewardTemplates::HomeBadges(f);

        // The level band and the Play button share this slot, so one slide moves both.
        RectTransform* playSlot =
            UIKit::Rect("PlaySlot", root, {0.5f, 0}, {0.5f, 0}, {0, UIKit::BANNER_HEIGHT + 200}, {600, 330});
        RectTransform* levelBand = UIKit::Rect("Level", playSlot, {0.5f, 1}, {0.5f, 1}, {0, 0}, {420, 110});
        UIKit::AddImage(levelBand,
                        UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Gold(), 40));
        RectTransform* levelWord = UIKit::Rect("Word", levelBand, {0, 0.5f}, {0, 0.5f}, {40, 0}, {200, 90});
        UIKit::Label(levelWord, "LEVEL", UIKit::BODY, UIPalette::Muted(), engine::TextAnchor::MIDDLE_LEFT);
        RectTransform* levelNum = UIKit::Rect("Number", levelBand, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {180, 90});
        f->textLevel =
            UIKit::Label(levelNum, "1", UIKit::HEADING, UIPalette::Gold(), engine::TextAnchor::MIDDLE_RIGHT);
        f->btn_Play = UIKit::MakeButton(playSlot, "Play", "PLAY", Style::GOLD, {0.5f, 0}, {0, 100},
                                        {600, 200}, "ui/play");
        anim->lstRig.push_back(CastRigs::BuildMenuGlint(*f->btn_Play->gameObject(), 230, {-150, 0}));
        f->btn_LinkGame = UIKit::IconButton(root, "LinkGame", "ui/star", "RATE", Style::TEAL, {1, 0},
                                            {-120, UIKit::BANNER_HEIGHT + 150}, 130);
        // Reads back the pair the side buttons left in the frame, so that the play slot and the
        // title are added to it. Starting from null and storing the result would drop the side
        // buttons' pair.
        UIAnimation* show = f->showAnimation.Get();
        UIAnimation* hide = f->hideAnimation.Get();
        UIKit::SlideMotion(go, playSlot, {0, -700}, &show, &hide, 0.1f);
        UIKit::SlideMotion(go, title, {0, 420}, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;
        f->lstMusicHome = SoundCatalog::Music("home");
        // Left inactive, so that building the template does not put it on the screen.
        go->SetActive(false);
    });
}

FrameBase* ScreenTemplates::CastleFrame() {
    return Cached<::CastleFrame>("CastleFrame", [](engine::GameObject* go, ::CastleFrame* f) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "CASTLE", {0, 20}, {960, 1380}, Style::VIOLET);
        RectTransform* notice = UIKit::Rect("Notice", card, {0.5f, 1}, {0.5f, 1}, {0, -100}, {860, 130});
        f->txtNotice = UIKit::Label(notice, "", UIKit::SMALL, UIPalette::Muted(),
                                    engine::TextAnchor::MIDDLE_CENTER, false);
        RectTransform* view = UIKit::Rect("List", card, {0.5f, 1}, {0.5f, 1}, {0, -240}, {880, 740});
        // The view is both the window that clips the list and the viewport of the scroll. The mask
        // needs a graphic to take its shape from, hence the almost clear image below.
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        UIKit::AddImage(view, nullptr, engine::Color(0, 0, 0, 0.01f));
        // No rows exist yet, hence the height of 0. The pivot is on the upper edge, so whatever
        // height the list is given grows downwards and the first row stays at the top.
        RectTransform* content = UIKit::Rect("Content", view, {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 0});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        f->rectList = content;
        // Buttons 270 wide at steps of 290 leave gaps of 20. The lower row has only two, so it is
        // shifted by half a step, to -145 and 145, to stay centred.
        const Vec2 size{270, 150};
        f->btn_New = UIKit::MakeButton(card, "New", "NEW", Style::GOLD, {0.5f, 0}, {-290, 270}, size);
        f->btn_Edit = UIKit::MakeButton(card, "Edit", "EDIT", Style::TEAL, {0.5f, 0}, {0, 270}, size);
        f->btn_Play = UIKit::MakeButton(card, "Play", "PLAY", Style::GOLD, {0.5f, 0}, {290, 270}, size);
        f->btn_Delete =
            UIKit::MakeButton(card, "Delete", "DELETE", Style::CORAL, {0.5f, 0}, {-145, 100}, size);
        f->btn_Paste = UIKit::MakeButton(card, "Paste", "PASTE", Style::VIOLET, {0.5f, 0}, {145, 100}, size);
        CloseButton(card);
        FrameTemplate::PopIn(go, card, f);
    });
}

FrameBase* ScreenTemplates::EventFrame() { return EventTemplates::EventFrame(); }

FrameBase* ScreenTemplates::ContinentsFrame() {
    return Cached<::ContinentsFrame>("ContinentsFrame", [](engine::GameObject* go, ::ContinentsFrame* f) {
        engine::Transform* root = go->transform();
        UIKit::AddImage(UIKit::Fill("Sea", root), SceneArt::Sea())->envelopeAspect = true;
        RectTransform* title = UIKit::Rect("Title", root, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1000, 150});
        Ribbon(title, "CHOOSE YOUR KINGDOM", {0, -75}, 980, Style::VIOLET);

        RectTransform* view = UIKit::Rect("ScrollView", root, {0, 0}, {0.5f, 0.5f}, {}, {});
        f->rectScrollView = view;
        view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        UIKit::AddImage(view, nullptr, engine::Color(0, 0, 0, 0.01f));
        // The kingdoms are laid out in the height the screen gives the map (ContinentsFrame::LayOutLands).
        RectTransform* content = UIKit::Rect("Content", view, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 1220});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = view;
        auto* tabs = go->AddComponent<TabManager>();
        f->tabManager = tabs;
        const auto& lands = SceneArt::Continents();
        for (size_t i = 0; i < lands.size(); ++i) {
            const auto& land = lands[i];
            RectTransform* slot =
                UIKit::Rect(land.name, content, {0.5f, 1}, {0.5f, 0.5f}, land.position, {440, 400});
            // Made before the land and the name, so the ring lies behind them and shows as a rim,
            // 470 by 430 around a slot of 440 by 400.
            RectTransform* glow =
                UIKit::Rect("Selected", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {470, 430});
            UIKit::AddImage(glow, SceneArt::SelectionRing());
            UIKit::AddImage(UIKit::Rect("Land", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {400, 340}),
                            land.art);
            RectTransform* label = UIKit::Rect("Name", slot, {0.5f, 0}, {0.5f, 0.5f}, {0, 10}, {440, 90});
            UIKit::AddImage(label,
                            UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 30));
            UIKit::Label(label, land.name, UIKit::SMALL, UIPalette::Text());
            auto* button = slot->gameObject()->AddComponent<engine::Button>();
            // An almost clear image over the whole slot gives the button an area to tap, so the
            // corners around the island count too.
            slot->gameObject()->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0.01f);
            auto* member = slot->gameObject()->AddComponent<TabMember>();
            // The index is the land's place in SceneArt::Continents and also in the tab list; the
            // two agree because this loop fills the list in the same order and skips nothing.
            member->index = static_cast<int>(i);
            member->objTurnOn = glow->gameObject();
            member->button = button;
            glow->gameObject()->SetActive(false);
            tabs->lstTabmenber.push_back(member);
        }
        // Called once the view, the tabs and the lands are in place, since the view was made with
        // no size of its own. 1920 is the height it is first fitted for.
        f->FitScrollView(1920);
        // Between the map and the banner.
        RectTransform* hint = UIKit::Rect("Hint", root, {0.5f, 0}, {0.5f, 0}, {0, 400}, {1000, 90});
        UIKit::Label(hint, "Tap a kingdom to begin your quest", UIKit::BODY, UIPalette::Text());
        f->btn_Select = UIKit::MakeButton(root, "Select", "CONTINUE", Style::GOLD, {0.5f, 0}, {0, 290},
                                          {620, 190}, "ui/play");
        // No motion is set up before this one, so the pair starts from null. The title's lower
        // edge rests at -190, and 300 up takes it to 110 above the screen.
        UIAnimation *show = nullptr, *hide = nullptr;
        UIKit::SlideMotion(go, title, {0, 300}, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;
        go->SetActive(false);
    });
}

FrameBase* ScreenTemplates::GameFrame() {
    return Cached<::GameFrame>("GameFrame", [](engine::GameObject* go, ::GameFrame* f) {
        engine::Transform* root = go->transform();
        // The HUD keeps to two bands, the title with home and the minimap at the top, the play buttons
        // above the banner; the board has the whole width between them (GameFrameLayout::BoardRect).
        RectTransform* head = UIKit::Rect("Head", root, {0.5f, 1}, {0.5f, 1}, {0, -30}, {620, 200});
        f->rectHead = head;
        // Taken before the slide is set up, so it is the resting place of the band and not a point
        // on its way. The band ends 230 below the top edge, so the slide of 320 takes it fully
        // out.
        f->headRest = head->anchoredPosition();
        UIKit::AddImage(head,
                        UIKit::Panel(UIPalette::Panel(), UIPalette::PanelDark(), UIPalette::Gold(), 50));
        RectTransform* title = UIKit::Rect("Title", head, {0.5f, 1}, {0.5f, 1}, {0, -10}, {580, 106});
        f->txt_UI = UIKit::Label(title, "LEVEL 1", UIKit::HEADING, UIPalette::Gold());
        RectTransform* goal = UIKit::Rect("Goal", head, {0.5f, 0}, {0.5f, 0}, {0, 14}, {580, 80});
        f->txt_Codition = UIKit::Label(goal, "KILL ALL ENEMIES", UIKit::SMALL, UIPalette::Text());
        UIAnimation *show = nullptr, *hide = nullptr;
        UIKit::SlideMotion(go, head, {0, 320}, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;

        // show and hide are the two positions of a slot, both measured from the same anchor. Home
        // leaves sideways, the rest downwards: at -200 a slot 160 high has its upper edge at -120,
        // below the screen.
        struct Side {
            engine::Handle<engine::Button>* field;
            const char* name;
            const char* icon;
            const char* caption;
            Style style;
            Vec2 anchor;
            Vec2 show;
            Vec2 hide;
        };
        // Home beside the title; the others in a row above the banner, sliding down out of sight.
        constexpr float rowY = UIKit::BANNER_HEIGHT + 140;
        // Slots of 160 at steps of 212 leave gaps of 52, and the outer two end 424 + 80 = 504 from
        // the middle, inside the 540 of a 1080 wide screen.
        constexpr float step = 212;
        Side sides[] = {
            {&f->btn_Home, "Home", "ui/home", "HOME", Style::DARK, {0, 1}, {115, -120}, {-200, -120}},
            {&f->btn_Replay,
             "Replay",
             "ui/replay",
             "REPLAY",
             Style::VIOLET,
             {0.5f, 0},
             {-2 * step, rowY},
             {-2 * step, -200}},
            {&f->btn_Bag, "Bag", "ui/bag", "BAG", Style::TEAL, {0.5f, 0}, {-step, rowY}, {-step, -200}},
            {&f->btn_Zoom, "Zoom", "ui/zoom", "VIEW", Style::DARK, {0.5f, 0}, {0, rowY}, {0, -200}},
            {&f->btn_Hint, "HINT", "ui/hint", "HINT", Style::GOLD, {0.5f, 0}, {step, rowY}, {step, -200}},
            {&f->btn_Power,
             "Power",
             "ui/power",
             "POWER",
             Style::CORAL,
             {0.5f, 0},
             {2 * step, rowY},
             {2 * step, -200}},
        };
        for (Side& s : sides) {
            RectTransform* slot =
                UIKit::Rect(std::string(s.name) + "Slot", root, s.anchor, {0.5f, 0.5f}, s.show, {160, 160});
            *s.field = UIKit::IconButton(slot, s.name, s.icon, s.caption, s.style, {0.5f, 0.5f}, {0, 0}, 150);
            // The icon component moves the slot, not the button, so the badge and the glow hung on
            // a button below travel with it.
            auto* icon = slot->gameObject()->AddComponent<GameFrameIcon>();
            icon->target = slot;
            icon->anchoShow = s.show;
            icon->anchoHide = s.hide;
            f->lstGFIcon.push_back(icon);
        }
        // Has to follow the loop, which fills btn_Power; the same goes for the uses of btn_Hint
        // and btn_Replay below.
        RectTransform* adBadge =
            UIKit::Rect("AdBadge", f->btn_Power->transform(), {1, 1}, {0.5f, 0.5f}, {-10, -10}, {70, 70});
        UIKit::AddImage(adBadge, UIKit::Icon("ui/ad_badge"));
        // The hint's hand, and the ring that lights the replay button when the castle is lost.
        auto* hint = go->AddComponent<LevelHint>();
        hint->button = f->btn_Hint;
        // The hand gets a layer over the whole screen instead of a place in a slot, so it is not
        // tied to one button and does not slide away with the row.
        hint->hand = TutorialTemplates::PointingHand(UIKit::Fill("HintHand", root));
        RectTransform* glow = UIKit::Rect("ReplayGlow", f->btn_Replay->transform(), {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {0, 0}, {190, 190});
        // The ring is larger than the button, 190 against 150, so it takes no taps and the area
        // that reacts stays the same when it is lit.
        UIKit::AddImage(glow, SceneArt::SelectionRing())->raycastTarget = false;
        // First among the button's children, so it is drawn behind the others and does not cover
        // them.
        glow->transform()->SetAsFirstSibling();
        glow->gameObject()->SetActive(false);
        hint->replayGlow = glow->gameObject();

        // Shares the height of the row of play buttons and, at 640 wide, covers the three in its
        // middle, so the row has to be away while this button shows.
        f->btn_BackPlay = UIKit::MakeButton(root, "BackPlay", "BACK TO PLAY", Style::GOLD, {0.5f, 0},
                                            {0, rowY}, {640, 170}, "ui/arrow_left");
        // Over the title's goal line, inside the top band: the overview keeps the whole board.
        RectTransform* warn = UIKit::Rect("ZoomWarning", root, {0.5f, 1}, {0.5f, 1}, {0, -132}, {600, 88});
        // The head ends at -230, so its goal line runs from -136 to -216; this strip runs from
        // -132 to -220 and hides it with 4 to spare on either side. If the head is moved or
        // resized, the strip has to follow.
        UIKit::AddImage(warn, UIKit::Pill(Style::CORAL));
        UIKit::Label(warn, "OVERVIEW - DRAG TO LOOK", UIKit::SMALL, UIPalette::Text());
        f->iconZoomWaring = warn->gameObject();

        // The minimap: a second camera draws the board into this texture.
        // In the top band, right of the title.
        RectTransform* mapMin =
            UIKit::Rect("MinimapSmall", root, {1, 1}, {0.5f, 0.5f}, {-120, -130}, {240, 240});
        // Like the small one above, an empty mark that draws nothing. The minimap gets both as its
        // small and large places, and the panel is built where the small one is.
        RectTransform* mapMax =
            UIKit::Rect("MinimapLarge", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {240, 240});
        RectTransform* panel = UIKit::Rect("Minimap", root, {1, 1}, {0.5f, 0.5f}, {-120, -130}, {240, 240});
        // At 0.8 the panel is 192 wide and, on a 1080 wide screen, starts at 960 - 96 = 864, clear
        // of the title band that ends at 540 + 310 = 850. At full size it would overlap the band
        // by 10.
        panel->SetLocalScale({0.8f, 0.8f, 0.8f});
        UIKit::AddImage(panel, UIKit::Panel(UIPalette::Night(), UIPalette::Night(), UIPalette::Gold(), 30));
        RectTransform* screen = UIKit::Fill("Map", panel, 10, 10, 10, 10);
        auto* minimap = panel->gameObject()->AddComponent<GameFrameMinimap>();
        minimap->mapView = screen->gameObject()->AddComponent<engine::RawImage>();
        minimap->btn_Minimap = panel->gameObject()->AddComponent<engine::Button>();
        minimap->rect = panel;
        minimap->rectMin = mapMin;
        minimap->rectMax = mapMax;

        RectTransform* cheatRoot =
            UIKit::Rect("Cheat", root, {0, 0}, {0, 0}, {20, UIKit::BANNER_HEIGHT + 20}, {300, 120});
        auto* cheat = cheatRoot->gameObject()->AddComponent<GameFrameCheat>();
        cheat->btn_Cheat =
            UIKit::MakeButton(cheatRoot, "CheatToggle", "DEV", Style::DARK, {0, 0}, {60, 60}, {120, 100});
        cheat->btn_Next =
            UIKit::MakeButton(cheatRoot, "CheatNext", ">>", Style::DARK, {0, 0}, {200, 180}, {120, 100});
        cheat->btn_Back =
            UIKit::MakeButton(cheatRoot, "CheatBack", "<<", Style::DARK, {0, 0}, {60, 180}, {120, 100});
        // Filled last because it needs both arrows built. The toggle is left out of the list, so
        // it is not among the objects to be switched off.
        cheat->lstObjectUnActive = {cheat->btn_Next->gameObject(), cheat->btn_Back->gameObject()};

        f->lstSound = SoundCatalog::Music("game");
        go->SetActive(false);
    });
}

FrameBase* ScreenTemplates::VictoryFrame() {
    return Cached<::VictoryFrame>("VictoryFrame", [](engine::GameObject* go, ::VictoryFrame* f) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "VICTORY!", {0, 40}, {940, 1240}, Style::GOLD);
        RectTransform* rays = UIKit::Rect("Rays", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {620, 620});
        UIKit::AddImage(rays, SceneArt::Rays());
        // The chest skeleton stands on its feet; its body sits 0.4 units above them.
        RectTransform* chest =
            UIKit::Rect("Chest", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -300 - 0.4f * 300}, {10, 10});
        // The last argument is the size of one rig unit, the same 300 as in the position above:
        // the feet go 0.4 * 300 = 120 lower, to -420, which leaves the body at -300, the middle of
        // the rays. Change both together.
        f->rigChestGem =
            CastRigs::BuildUI(*chest->gameObject(), "ui_rewards", RigNames::Name("chest", "animCoin"), 300);
        f->animCoin = RigNames::Name("chest", "animCoin");
        f->animGem = RigNames::Name("chest", "animGem");
        f->itemStackCoinView = StackView(card, "CoinReward", ItemID::COIN, {-170, 20});
        f->itemStackGemView = StackView(card, "GemReward", ItemID::GEM, {170, 20});
        f->btn_Ads =
            UIKit::MakeButton(card, "Bonus", "CLAIM x2", Style::GOLD, {0.5f, 0}, {0, 330}, {640, 180});
        // The badge and the FREE pill share the left end of the button, 40 to 150 and 22 to 172,
        // so only one of them can show without covering the other. The frame gets a handle to
        // each.
        RectTransform* badge =
            UIKit::Rect("AdIcon", f->btn_Ads->transform(), {0, 0.5f}, {0, 0.5f}, {40, 4}, {110, 110});
        f->iconAds = UIKit::AddImage(badge, UIKit::Icon("ui/ad_badge"));
        RectTransform* free =
            UIKit::Rect("Free", f->btn_Ads->transform(), {0, 0.5f}, {0, 0.5f}, {22, 4}, {150, 80});
        UIKit::AddImage(free, UIKit::Pill(Style::TEAL));
        UIKit::Label(free, "FREE", UIKit::SMALL, UIPalette::Text());
        f->txtNoAds = free->gameObject();
        // 185 clears the wider of the two marks, the pill that ends at 172.
        Narrow(f->btn_Ads.Get(), 185, 40);
        f->btn_BtnNextLevel =
            UIKit::MakeButton(card, "Next", "NO, THANKS", Style::DARK, {0.5f, 0}, {0, 140}, {520, 140});
        f->btn_Home = UIKit::IconButton(card, "Home", "ui/home", "", Style::DARK, {0, 1}, {20, -20}, 130);
        f->sound = SoundCatalog::Get("Victory");
        FrameTemplate::PopIn(go, card, f);
    });
}

FrameBase* ScreenTemplates::LoserFrame() {
    return Cached<::LoserFrame>("LoserFrame", [](engine::GameObject* go, ::LoserFrame* f) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "DEFEATED", {0, 40}, {940, 1200}, Style::CORAL);
        RectTransform* level = UIKit::Rect("Level", card, {0.5f, 1}, {0.5f, 1}, {0, -110}, {800, 100});
        f->txtLevel = UIKit::Label(level, "Level 1", UIKit::HEADING, UIPalette::Text());
        // The object is named Skull, but the picture on it is the broken sword.
        RectTransform* art = UIKit::Rect("Skull", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -360}, {300, 300});
        UIKit::AddImage(art, SceneArt::BrokenSword());
        RectTransform* tip = UIKit::Rect("Tip", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {820, 90});
        UIKit::Label(tip, "Only a stronger hero wins a fight!", UIKit::SMALL, UIPalette::Muted(),
                     engine::TextAnchor::MIDDLE_CENTER, false);

        f->btnRevive = UIKit::MakeButton(card, "Revive", "REVIVE", Style::GOLD, {0.5f, 0}, {0, 400},
                                         {660, 180}, "ui/ad_badge");
        // Pinned to the right edge: 30 in and 170 wide, the pill takes the last 200 of the button,
        // and the 205 given to Narrow keeps the label off it. "+5" is the text it starts with.
        RectTransform* power =
            UIKit::Rect("Power", f->btnRevive->transform(), {1, 0.5f}, {1, 0.5f}, {-30, 4}, {170, 90});
        UIKit::AddImage(power, UIKit::Pill(Style::CORAL));
        f->txtPower = UIKit::Label(power, "+5", UIKit::BODY, UIPalette::Text());
        Narrow(f->btnRevive.Get(), 200, 205);
        f->btnRestart = UIKit::MakeButton(card, "Restart", "RESTART", Style::TEAL, {0.5f, 0}, {0, 190},
                                          {660, 170}, "ui/replay");
        RectTransform* gem =
            UIKit::Rect("Gem", f->btnRestart->transform(), {1, 0.5f}, {1, 0.5f}, {-30, 4}, {190, 90});
        UIKit::AddImage(UIKit::Rect("Icon", gem, {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80}),
                        UIKit::Icon("icons/gem"));
        f->txtGem = UIKit::Label(gem, "+2", UIKit::BODY, UIPalette::Text(), engine::TextAnchor::MIDDLE_RIGHT);
        Narrow(f->btnRestart.Get(), 190, 215);
        f->btn_Home = UIKit::IconButton(card, "Home", "ui/home", "", Style::DARK, {0, 1}, {20, -20}, 130);
        f->sound = SoundCatalog::Get("Defeat");
        FrameTemplate::PopIn(go, card, f);
    });
}

FrameBase* ScreenTemplates::PopupRewardFrame() {
    return Cached<::PopupRewardFrame>("PopupRewardFrame", [](engine::GameObject* go, ::PopupRewardFrame* f) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "REWARD", {0, 40}, {900, 900}, Style::VIOLET);
        RectTransform* row = UIKit::Rect("Rewards", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {820, 320});
        f->containt = row;
        // A hidden pattern for the reward boxes. It sits in the same row as the real ones and has
        // the coin look, so it is kept inactive; a box made from it has to be activated and, for
        // gems, given its own icon and colour.
        ItemStackView* pref = StackView(row, "RewardView", ItemID::COIN, {0, 0});
        pref->gameObject()->SetActive(false);
        f->prefItemStackView = pref;
        // The two buttons are stacked with the ad one on top: 180 apart and 160 high, they leave a
        // gap of 20.
        f->claim = UIKit::MakeButton(card, "Claim", "CLAIM", Style::TEAL, {0.5f, 0}, {0, 130}, {360, 160});
        f->adsClaim = UIKit::MakeButton(card, "AdsClaim", "x2", Style::GOLD, {0.5f, 0}, {0, 310}, {360, 160},
                                        "ui/ad_badge");
        FrameTemplate::PopIn(go, card, f);
    });
}
