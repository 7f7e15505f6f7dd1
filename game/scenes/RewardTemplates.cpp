/*
 * Builds the daily reward screen and the lucky spin screen in code, and puts notice badges on two
 * Home buttons. Each screen is made by a builder lambda handed to FrameTemplate::Cached, which
 * lays out a card and stores its live parts in the frame's fields. The wheel's art, colliders,
 * pegs and pointer are all derived from the same few size constants, so they have to change
 * together. Sprites drawn here are kept in function statics: drawn at first use and shared from
 * then on.
 */
#include "game/scenes/RewardTemplates.h"

#include <cmath>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/CheckBox.h"
#include "game/screens/DailyFrame.h"
#include "game/screens/HomeBadge.h"
#include "game/screens/HomeFrame.h"
#include "game/screens/ItemStackView.h"
#include "game/screens/SpinFrame.h"
#include "game/ui/ArtBuild.h"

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
    // Left unfilled, so the tile stays visible inside the rim. The size equals the tile's 190 by
    // 230, so the picture is shown unscaled.
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        a.AddRoundedRect({3, 3, 184, 224}, 30, {}, Paint::Solid(UIPalette::Gold()), 7);
    });
    return sprite;
}

// Tiles grow when selected: whole sprites of their own size scale without slicing seams.
std::shared_ptr<engine::Sprite> TileBack() {
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        // The outline is 4 wide and centred on a rectangle inset by 2, so its outer edge meets the
        // picture's border exactly and is not cut off.
        a.AddRoundedRect(
            {2, 2, 186, 226}, 28,
            Paint::Linear({0, 0}, {0, 230}, ArtBuild::Stops(UIPalette::Panel(), UIPalette::Night())),
            Paint::Solid(UIPalette::Edge()), 4);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> TileShade() {
    // Uses the same rectangle and corner radius as the tile's back, so the shade does not show
    // beyond the rounded corners.
    static auto sprite = ArtBuild::Make(190, 230, [](VectorArt& a) {
        a.AddRoundedRect({2, 2, 186, 226}, 28, Paint::Solid(Color(0.02f, 0.03f, 0.09f, 0.6f)));
    });
    return sprite;
}

// The shade ignores raycasts, so a tap on a locked or finished tile still reaches the tile's own
// button beneath it.
RectTransform* Overlay(RectTransform* tile, const char* name) {
    RectTransform* rt = UIKit::Fill(name, tile);
    UIKit::AddImage(rt, TileShade())->raycastTarget = false;
    return rt;
}

// Builds the one pattern tile for a day. Its three state layers all exist at once and are stored
// in the check box: isClaim is the gold rim, unCheck the shade with the lock, check the shade with
// the tick. None is switched off here, so whoever shows a tile must choose its layer. The tile
// itself ends up inactive.
CheckBox* DayTile(RectTransform* parent) {
    RectTransform* tile = UIKit::Rect("DayTile", parent, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {190, 230});
    UIKit::AddImage(tile, TileBack());
    auto* box = tile->gameObject()->AddComponent<CheckBox>();
    box->btnSelect = tile->gameObject()->AddComponent<engine::Button>();

    RectTransform* head = UIKit::Rect("Head", tile, {0.5f, 1}, {0.5f, 1}, {0, -8}, {170, 56});
    // The word ends 12 right of the middle and the number starts at 20. With the word aligned
    // right and the number left, the gap stays at 8 whatever the number's width.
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

    // The layers are made after the reward, so they come later among the tile's children and lie
    // over it.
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

// Builds the card with a row area for day tiles, a stage that shows the chosen day, and the claim
// button. The texts "DAY 1" and "100 COIN" match the first entry of the reward list, so the
// untouched template is consistent in itself.
FrameBase* RewardTemplates::DailyFrame() {
    return FrameTemplate::Cached<::DailyFrame>("DailyFrame", [](engine::GameObject* go, ::DailyFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card =
            UIKit::Card(go->transform(), "DAILY REWARD", {0, -60}, {1000, 1400}, Style::CORAL);
        RectTransform* tiles = UIKit::Rect("Days", card, {0.5f, 1}, {0.5f, 1}, {0, -220}, {960, 620});
        f->lstCheckBoxTransform = tiles;
        f->prefCheckBox = DayTile(tiles);
        // One reward per day in order, seven in all; the position in the list is the day, counted
        // from 0.
        f->lstReward = {{ItemID::COIN, 100}, {ItemID::COIN, 200}, {ItemID::GEM, 10}, {ItemID::COIN, 400},
                        {ItemID::GEM, 20},   {ItemID::COIN, 800}, {ItemID::GEM, 50}};

        RectTransform* stage = UIKit::Rect("Stage", card, {0.5f, 0}, {0.5f, 0}, {0, 270}, {880, 440});
        UIKit::AddImage(stage,
                        UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 40));
        RectTransform* rays = UIKit::Rect("Rays", stage, {0.5f, 1}, {0.5f, 0.5f}, {-200, -220}, {420, 420});
        UIKit::AddImage(rays, Art("ui/glow_rays"))->raycastTarget = false;
        // The fields are named by kind of reward but differ here by the lid: the gold one is the
        // open chest, the gem one the closed chest. The stage starts with the gold one.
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
        // Same place and size as the claim button. It starts hidden, so the two do not cover each
        // other before the frame picks one.
        RectTransform* claimed = UIKit::Rect("Claimed", card, {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {520, 170});
        UIKit::AddImage(claimed, UIKit::Pill(Style::DARK));
        UIKit::Label(claimed, "CLAIMED", UIKit::BODY, UIPalette::Muted());
        f->objClaim = claimed->gameObject();
        claimed->gameObject()->SetActive(false);

        FrameTemplate::CloseButton(card);
        FrameTemplate::PopIn(go, card, f);
    });
}

namespace {

// The wedge radius below follows from this: half of 800 is 400, and 210/240 of that is 350. The
// wedge art, colliders, icon positions and pointer height all use that radius.
constexpr float WHEEL_SIZE = 800;
// The coloured wedges of the wheel art end at 210 of its 240 radius.
constexpr float WEDGE_RADIUS = WHEEL_SIZE * 0.5f * 210.0f / 240.0f;
// Eight wedges share the circle, 45 degrees each. Another number of wedges also needs new reward,
// view, colour and peg counts.
constexpr float HALF_WEDGE = 22.5f;

// Angles run counter-clockwise from the right with y upwards, so a radius of 350 at 90 degrees
// gives (0, 350), the top of the wheel.
Vec2 OnArc(float radius, float degrees) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// One 45-degree wedge pointing up from its tip, in a box as wide as the wedge and as tall as its radius.
std::shared_ptr<engine::Sprite> WedgeArt(Paint fill, Color edge, float edgeWidth) {
    // The chord across the arc's ends: 2 * 350 * sin(22.5) is about 268. Segment repeats this
    // formula for its box, so the picture fits without scaling.
    const float w = 2 * WEDGE_RADIUS * std::sin(HALF_WEDGE * engine::Mathf::Deg2Rad);
    return ArtBuild::Make(w, WEDGE_RADIUS, [w, fill, edge, edgeWidth](VectorArt& a) {
        // The drawing's y runs downwards, so the tip at the bottom has y equal to the radius, and
        // arc points are subtracted from it below.
        std::vector<Vec2> pts{{w / 2, WEDGE_RADIUS}};
        // Steps of 2.5 degrees from 67.5 to 112.5 give 19 points, enough for a smooth arc. The
        // extra 0.01 keeps rounding from dropping the last point, which would leave a corner
        // missing.
        for (float d = 90 - HALF_WEDGE; d <= 90 + HALF_WEDGE + 0.01f; d += 2.5f) {
            // Half of the outline lies outside the path. Pulling the arc in by 0.6 of the width
            // keeps it inside the picture's top: an outline of 6 needs 3 and gets 3.6.
            Vec2 p = OnArc(WEDGE_RADIUS - edgeWidth * 0.6f, d);
            pts.push_back({w / 2 + p.x, WEDGE_RADIUS - p.y});
        }
        a.AddPolygon(pts, fill, Paint::Solid(edge), edgeWidth);
    });
}

// Wedges are white, tinted per segment; each turns as its own small picture.
std::shared_ptr<engine::Sprite> WedgeFace() {
    static auto sprite =
        WedgeArt(Paint::Radial({0, 0}, WEDGE_RADIUS * 1.4f,
                               ArtBuild::Stops(Color::White(), Color(0.82f, 0.82f, 0.86f, 1))),
                 Color::FromHex("554A58"), 6);
    return sprite;
}

std::shared_ptr<engine::Sprite> WedgeGlow() {
    // The fill is faint white, so the segment's colour and icon remain visible through the
    // highlight.
    static auto sprite = WedgeArt(Paint::Solid(Color(1, 1, 1, 0.28f)), Color::White(), 10);
    return sprite;
}

// The fixed frame around the turning wedges.
std::shared_ptr<engine::Sprite> WheelRim() {
    static auto sprite = ArtBuild::Make(WHEEL_SIZE, WHEEL_SIZE, [](VectorArt& a) {
        // The disc's outline is 12 wide on an inset of 6 and so ends exactly at the picture's
        // edge. The second ellipse has no fill; its 14 wide band covers radii 371 to 385, outside
        // the wedges' 350.
        a.AddEllipse({6, 6, WHEEL_SIZE - 12, WHEEL_SIZE - 12}, Paint::Solid(Color::FromHex("7A3E10")),
                     Paint::Solid(Color::FromHex("2B1D2E")), 12);
        a.AddEllipse({22, 22, WHEEL_SIZE - 44, WHEEL_SIZE - 44}, {}, Paint::Solid(Color::FromHex("E08E1B")),
                     14);
    });
    return sprite;
}

// No two neighbours have the same colour, and this holds across the seam from 7 back to 0 as well.
// The index must not be negative, since % would keep the sign.
Color WedgeColour(int index) {
    static const Color colours[] = {UIPalette::Coral(),  UIPalette::Gold(),  UIPalette::Teal(),
                                    UIPalette::Violet(), UIPalette::Coral(), UIPalette::Gold(),
                                    UIPalette::Teal(),   UIPalette::Sky()};
    return colours[index % 8];
}

// A segment view turned to its wedge: face, icon, highlight (child 2) and amount, with the wedge as its
// trigger.
ItemStackView* Segment(RectTransform* wheel, int index) {
    const float width = 2 * WEDGE_RADIUS * std::sin(HALF_WEDGE * engine::Mathf::Deg2Rad);
    // The pivot is the bottom centre of the box, which is the wedge's tip, and it sits on the
    // wheel's centre. The rotation below therefore swings the wedge around the hub.
    RectTransform* rt = UIKit::Rect("Segment" + std::to_string(index), wheel, {0.5f, 0.5f}, {0.5f, 0}, {0, 0},
                                    {width, WEDGE_RADIUS});
    // Wedge i is centred at 67.5 + 45 i degrees, so its boundaries fall on multiples of 45.
    rt->SetLocalEulerAngles({0, 0, -HALF_WEDGE + 45.0f * static_cast<float>(index)});
    auto* view = rt->gameObject()->AddComponent<ItemStackView>();
    RectTransform* face = UIKit::Rect("Wedge", rt, {0.5f, 0}, {0.5f, 0}, {0, 0}, {width, WEDGE_RADIUS});
    UIKit::AddImage(face, WedgeFace(), WedgeColour(index))->raycastTarget = false;
    RectTransform* icon =
        UIKit::Rect("Icon", rt, {0.5f, 0}, {0.5f, 0.5f}, {0, WEDGE_RADIUS * 0.68f}, {112, 112});
    view->icon = UIKit::AddImage(icon, UIKit::Icon("icons/coin"));
    view->icon->raycastTarget = false;
    // The highlight is found by its child position, so a new part must be added after it, not
    // before. Its tint starts with alpha 0, which makes it invisible until its colour is changed.
    RectTransform* glow = UIKit::Rect("Highlight", rt, {0.5f, 0}, {0.5f, 0}, {0, 0}, {width, WEDGE_RADIUS});
    UIKit::AddImage(glow, WedgeGlow(), Color(1, 1, 0, 0))->raycastTarget = false;
    RectTransform* amount =
        UIKit::Rect("Amount", rt, {0.5f, 0}, {0.5f, 0.5f}, {0, WEDGE_RADIUS * 0.4f}, {150, 60});
    view->txt_Amount = UIKit::Label(amount, "0", UIKit::SMALL, UIPalette::Text());
    view->txt_Amount->outlineWidth = 5;
    // The trigger is a fan of 8 points: the tip at the local origin, then 7 along the arc in steps
    // of 7.5 degrees. It uses the full radius without the art's inset, so neighbouring triggers
    // meet along their shared edge.
    auto* wedge = rt->gameObject()->AddComponent<engine::PolygonCollider2D>();
    std::vector<Vec2> pts{{0, 0}};
    for (float d = 90 - HALF_WEDGE; d <= 90 + HALF_WEDGE + 0.01f; d += 7.5f)
        pts.push_back(OnArc(WEDGE_RADIUS, d));
    wedge->SetPoints(pts);
    wedge->isTrigger = true;
    // Touches never look for the wheel's wedges.
    rt->gameObject()->layer = 2;
    return view;
}

// Rays, rim, hub and pointer are children of the card and stand still; segments and pegs are
// children of the wheel and turn with it. All round parts share one centre, 560 below the card's
// top.
void WheelAndPointer(RectTransform* card, ::SpinFrame* f) {
    const float centreY = -560;
    RectTransform* rays = UIKit::Rect("Rays", card, {0.5f, 1}, {0.5f, 0.5f}, {0, centreY}, {1000, 1000});
    UIKit::AddImage(rays, Art("ui/glow_rays"), Color(1, 1, 1, 0.45f))->raycastTarget = false;
    RectTransform* rim =
        UIKit::Rect("Rim", card, {0.5f, 1}, {0.5f, 0.5f}, {0, centreY}, {WHEEL_SIZE, WHEEL_SIZE});
    UIKit::AddImage(rim, WheelRim())->raycastTarget = false;
    RectTransform* wheel =
        UIKit::Rect("Wheel", card, {0.5f, 1}, {0.5f, 0.5f}, {0, centreY}, {WHEEL_SIZE, WHEEL_SIZE});
    f->wheel = wheel;
    // Entry i belongs to segment i, because the loop below appends the views in the same order.
    // Both lists must keep the same length and order, or the wheel would show one reward and grant
    // another.
    f->lstReward = {{ItemID::COIN, 100}, {ItemID::GEM, 5},  {ItemID::COIN, 200}, {ItemID::GEM, 2},
                    {ItemID::COIN, 500}, {ItemID::GEM, 10}, {ItemID::COIN, 50},  {ItemID::GEM, 3}};
    for (int i = 0; i < 8; ++i) f->lstView.push_back(Segment(wheel, i));
    for (int i = 0; i < 8; ++i) {
        // Pegs sit at multiples of 45 degrees, on the boundaries between wedges, at a radius of
        // 374, which lies on the rim's coloured band.
        Vec2 at = OnArc(WHEEL_SIZE * 0.5f - 26, 45.0f * static_cast<float>(i));
        RectTransform* peg = UIKit::Rect("Peg", wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {30, 30});
        UIKit::AddImage(peg, UIKit::Disc(Color::FromHex("FFF6C2")))->raycastTarget = false;
    }
    RectTransform* hub = UIKit::Rect("Hub", card, {0.5f, 1}, {0.5f, 0.5f}, {0, centreY}, {120, 120});
    UIKit::AddImage(hub, UIKit::Icon("icons/coin"))->raycastTarget = false;

    // Pivoted at its lower tip, which is set 14 inside the wedges' edge, 336 from the centre. It
    // points down at 90 degrees, so on an unturned wheel it stands on the boundary between
    // segments 0 and 1.
    RectTransform* pointer =
        UIKit::Rect("Pointer", card, {0.5f, 1}, {0.5f, 0}, {0, centreY + WEDGE_RADIUS - 14}, {130, 152});
    UIKit::AddImage(pointer, Art("ui/wheel_pointer"))->raycastTarget = false;
    auto* tip = pointer->gameObject()->AddComponent<engine::BoxCollider2D>();
    // The box is 36 high and centred 12 above the tip, so it spans radii 330 to 366 and crosses
    // the wedges' edge at 350. Moved outwards by more than 20 it would no longer touch a wedge.
    tip->SetSize({14, 36});
    tip->SetOffset({0, 12});
    tip->isTrigger = true;
    pointer->gameObject()->layer = 2;
    // The arrow shares its object with the collider, which is where trigger contacts with the
    // passing wedges are reported.
    auto* arrow = pointer->gameObject()->AddComponent<SpinArrow>();
    arrow->audioSound = SoundCatalog::Get("WheelTick");
    f->arrow = arrow;
}

// The free spin button and the waiting pill share one place, so the display list shows one of
// them: entry 0 is the button, entry 1 the pill with its countdown. The second spin button has its
// own place below and is not part of that switch.
void SpinButtons(RectTransform* card, ::SpinFrame* f) {
    f->btn_FreeSpin = UIKit::MakeButton(card, "FreeSpin", "FREE SPIN", Style::GOLD, {0.5f, 0}, {0, 330},
                                        {600, 170}, "ui/wheel");
    RectTransform* waiting = UIKit::Rect("Waiting", card, {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {600, 150});
    UIKit::AddImage(waiting, UIKit::Pill(Style::DARK));
    RectTransform* word = UIKit::Rect("Word", waiting, {0, 0.5f}, {0, 0.5f}, {40, 4}, {230, 80});
    UIKit::Label(word, "FREE IN", UIKit::SMALL, UIPalette::Muted(), engine::TextAnchor::MIDDLE_LEFT);
    RectTransform* time = UIKit::Rect("Time", waiting, {1, 0.5f}, {1, 0.5f}, {-40, 4}, {320, 80});
    auto* count = waiting->gameObject()->AddComponent<CountDown>();
    count->txt_Text =
        UIKit::Label(time, "00:30:00", UIKit::BODY + 8, UIPalette::Gold(), engine::TextAnchor::MIDDLE_RIGHT);
    // Keeps the clock on one line at this larger font size.
    count->txt_Text->wrap = false;
    f->countDown = count;
    auto* display = card->gameObject()->AddComponent<DisplayObjects>();
    display->lstObj = {f->btn_FreeSpin->gameObject(), waiting->gameObject()};
    f->obj_FreeSpin = display;
    f->btn_AdsSpin = UIKit::MakeButton(card, "AdsSpin", "SPIN", Style::TEAL, {0.5f, 0}, {0, 145}, {600, 150},
                                       "ui/ad_badge");
    // The frame knows the card's close button under the name btnHome.
    f->btnHome = FrameTemplate::CloseButton(card);
}

}  // namespace

FrameBase* RewardTemplates::SpinFrame() {
    return FrameTemplate::Cached<::SpinFrame>("SpinFrame", [](engine::GameObject* go, ::SpinFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card =
            UIKit::Card(go->transform(), "LUCKY SPIN", {0, -60}, {1000, 1400}, Style::VIOLET);
        WheelAndPointer(card, f);
        SpinButtons(card, f);
        // Fast at first, then a long slow run-out so the last segments tick by one at a time.
        f->spinCurve = [](float t) {
            const float u = 1 - t;
            return 1 - u * u * u * u;
        };
        FrameTemplate::PopIn(go, card, f);
    });
}

// Puts a hidden dot on the spin and daily buttons. home must not be null, while a missing button
// is skipped.
void RewardTemplates::HomeBadges(HomeFrame* home) {
    auto add = [](engine::Button* button, HomeBadge::Kind kind) {
        if (!button) return;
        RectTransform* dot =
            UIKit::Rect("Badge", button->transform(), {1, 1}, {0.5f, 0.5f}, {-16, -16}, {66, 66});
        UIKit::AddImage(dot, UIKit::Disc(UIPalette::Coral()))->raycastTarget = false;
        engine::Text* mark = UIKit::Label(dot, "!", UIKit::SMALL, UIPalette::Text());
        mark->outlineWidth = 3;
        dot->gameObject()->SetActive(false);
        // The component lives on the button, so it stays active while its dot is hidden and can
        // switch the dot on later. The kind tells it which reward to watch.
        auto* badge = button->gameObject()->AddComponent<HomeBadge>();
        badge->kind = kind;
        badge->obj_Badge = dot->gameObject();
    };
    add(home->btn_Spin.Get(), HomeBadge::Kind::SPIN);
    add(home->btn_Daily.Get(), HomeBadge::Kind::DAILY);
}
