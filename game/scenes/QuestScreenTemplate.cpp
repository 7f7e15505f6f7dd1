/*
 * Builds the quest screen in code as a reusable template and adds the notice badge to a quest
 * button. The screen is built once and registered under its resource path; later requests get the
 * registered one. Helpers fill the card from top to bottom with tabs, a timer or heading line, and
 * a scrolling list, storing each live part in a field of the frame or of the row view. Parts that
 * replace each other are grouped in DisplayObjects lists, where the position in the list is the
 * contract with the code that switches them.
 */
#include "game/scenes/QuestScreenTemplate.h"

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "game/meta/QuestNotify.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/QuestFrame.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

namespace {
constexpr float kCardWidth = 1000;
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 224;

// An object that fills its parent and draws nothing itself; switching it on or off does the same
// for everything placed below it.
engine::GameObject* Group(const std::string& name, engine::Transform* parent) {
    return UIKit::Fill(name, parent)->gameObject();
}

// Sits between the description and the status column of a row. Its centre is 320 left of the row's
// right edge and it is 140 wide, so in a row of 940 it spans x 550 to 690; the description ends at
// 540 and the status pill starts at 705. Widening one of the three means moving its neighbours.
// The coin and the "0" are placeholders until the view is given a stack.
ItemStackView* Reward(RectTransform* row) {
    RectTransform* box = UIKit::Rect("Reward", row, {1, 0.5f}, {0.5f, 0.5f}, {-320, 0}, {140, 190});
    auto* view = box->gameObject()->AddComponent<ItemStackView>();
    view->icon = UIKit::AddImage(UIKit::Rect("Icon", box, {0.5f, 1}, {0.5f, 1}, {0, -6}, {110, 110}),
                                 UIKit::Icon("icons/coin"));
    view->txt_Amount = UIKit::Label(UIKit::Rect("Amount", box, {0.5f, 0}, {0.5f, 0}, {0, 8}, {150, 64}), "0",
                                    UIKit::SMALL, UIPalette::Gold());
    return view;
}

// Entry 0: the claimed stamp; entry 1: the progress pill or the claim button.
void Status(QuestView* v, RectTransform* row) {
    engine::GameObject* done = Group("Done", row);
    RectTransform* stamp =
        UIKit::Rect("Stamp", done->transform(), {1, 0.5f}, {0.5f, 0.5f}, {-130, 0}, {210, 110});
    UIKit::AddImage(stamp, UIKit::Panel(UIPalette::TealDark(), UIPalette::Night(), UIPalette::Teal(), 55));
    UIKit::Label(stamp, "DONE", UIKit::SMALL, UIPalette::Teal());
    engine::GameObject* open = Group("Open", row);
    // The pill and the claim button below share one position and size, so they must not be shown
    // together.
    RectTransform* pending =
        UIKit::Rect("Pending", open->transform(), {1, 0.5f}, {0.5f, 0.5f}, {-130, 0}, {210, 110});
    UIKit::AddImage(pending, UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 55));
    UIKit::Label(pending, "GO!", UIKit::SMALL, UIPalette::Muted());
    v->btn_Claim =
        UIKit::MakeButton(open->transform(), "Claim", "CLAIM", Style::GOLD, {1, 0.5f}, {-130, 0}, {210, 110});
    // Two DisplayObjects live on the same row object, so a lookup by type could not tell them
    // apart; each is reached through its own field of the view.
    auto* status = row->gameObject()->AddComponent<DisplayObjects>();
    status->lstObj = {done, open};
    v->disStatus = status;
    auto* finish = row->gameObject()->AddComponent<DisplayObjects>();
    // Entry 0 is the GO! pill and entry 1 the claim button. Both are children of the open group,
    // so this choice is visible only while the first list shows that group.
    finish->lstObj = {pending->gameObject(), v->btn_Claim->gameObject()};
    v->disStatusFinish = finish;
}

// Builds the single row that serves as the pattern for the list, with placeholder texts and
// pictures. The view component is added before the parts so that each part can be stored in its
// field as it is made.
QuestView* Row(engine::GameObject* holder) {
    RectTransform* row =
        UIKit::Rect("QuestView", holder->transform(), {0.5f, 1}, {0.5f, 1}, {}, {kRowWidth, kRowHeight});
    UIKit::AddImage(row, UIKit::Panel(UIPalette::Dusk(), UIPalette::PanelDark(), UIPalette::Edge(), 36));
    auto* v = row->gameObject()->AddComponent<QuestView>();
    RectTransform* iconBox = UIKit::Rect("IconBox", row, {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {160, 160});
    UIKit::AddImage(iconBox, UIKit::Disc(UIPalette::Night()));
    v->icon = UIKit::AddImage(UIKit::Rect("Icon", iconBox, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {140, 140}),
                              UIKit::Icon("ui/scroll"));
    RectTransform* text = UIKit::Rect("Description", row, {0, 1}, {0, 1}, {200, -14}, {340, 120});
    v->txt_Description =
        UIKit::Label(text, "", UIKit::SMALL, UIPalette::Text(), engine::TextAnchor::MIDDLE_LEFT, true);
    // The bar sits 24 above the row's bottom and is 62 high, so it starts 138 below the top of the
    // 224 high row, just under the description, which ends at 134.
    RectTransform* bar = UIKit::Rect("Progress", row, {0, 0}, {0, 0}, {200, 24}, {340, 62});
    UIKit::AddImage(bar, UIKit::Panel(UIPalette::Night(), UIPalette::Night(), UIPalette::Edge(), 31));
    // The inset of 6 on each side leaves a fill 50 high in a bar of 62. The corner radii follow:
    // 31 is half the bar, 25 half the fill, so both ends stay fully round.
    RectTransform* fill = UIKit::Fill("Fill", bar, 6, 6, 6, 6);
    engine::Image* fillImage = UIKit::AddImage(
        fill, UIKit::Panel(UIPalette::Gold(), UIPalette::GoldDark(), UIPalette::GoldDark(), 25));
    // A filled image is cut off by its fill amount, so progress can be shown without resizing the
    // rectangle.
    fillImage->type = engine::Image::Type::FILLED;
    v->imgProgress = fillImage;
    v->txtAmount = UIKit::Label(UIKit::Fill("Amount", bar), "0/1", UIKit::SMALL * 0.9f, UIPalette::Text());
    v->txtAmount->outlineWidth = 4;
    // The row's position in its list, kept for tools and tests; players read the order itself.
    RectTransform* stt = UIKit::Rect("STT", row, {0, 1}, {0, 1}, {10, -10}, {60, 40});
    v->txtSTT = UIKit::Label(stt, "0", UIKit::SMALL * 0.6f, UIPalette::Muted());
    stt->gameObject()->SetActive(false);
    v->stackView = Reward(row);
    Status(v, row);
    return v;
}

void Tabs(QuestFrame* f, RectTransform* card) {
    RectTransform* strip = UIKit::Rect("TabStrip", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {960, 140});
    // Both backgrounds and the ring are made before the buttons, so they come first among the
    // strip's children and lie behind them.
    engine::GameObject* periodBg = Group("PeriodBackground", strip);
    UIKit::AddImage(static_cast<RectTransform*>(periodBg->transform()),
                    UIKit::Panel(UIPalette::Night(), UIPalette::PanelDark(), UIPalette::Edge(), 50));
    engine::GameObject* achieBg = Group("AchievementBackground", strip);
    UIKit::AddImage(static_cast<RectTransform*>(achieBg->transform()),
                    UIKit::Panel(UIPalette::VioletDark(), UIPalette::Night(), UIPalette::Violet(), 50));
    // Has the same centre as the achievements button made below. At 150 against the button's 130
    // it shows as a rim 10 wide around it.
    RectTransform* ring = UIKit::Rect("TrophyRing", strip, {1, 0.5f}, {0.5f, 0.5f}, {-85, 0}, {150, 150});
    UIKit::AddImage(ring, UIKit::Disc(UIPalette::Gold()));
    auto* bg = strip->gameObject()->AddComponent<DisplayObjects>();
    // Entry 0 is the background of the three period tabs, entry 1 that of the achievements tab,
    // entry 2 the ring.
    bg->lstObj = {periodBg, achieBg, ring->gameObject()};
    f->btn_BG = bg;
    // Each entry points at the frame's own field, so one loop can make the button and store it
    // there. Centres are 260 apart and buttons 250 wide, which leaves gaps of 10.
    struct TabDef {
        engine::Handle<engine::Button>* field;
        const char* name;
        const char* label;
        float x;
    } tabs[] = {{&f->btnDay, "Day", "DAILY", -345},
                {&f->btnWeek, "Week", "WEEKLY", -85},
                {&f->btnMonth, "Month", "MONTHLY", 175}};
    for (const TabDef& t : tabs) {
        *t.field = UIKit::MakeButton(strip, t.name, t.label, Style::GOLD, {0.5f, 0.5f}, {t.x, 0}, {250, 110});
        if (auto* label = (*t.field)->gameObject()->GetComponentInChildren<engine::Text>())
            label->fontSize = UIKit::SMALL;
    }
    f->btn_Achievements =
        UIKit::IconButton(strip, "Achievements", "ui/event", "", Style::VIOLET, {1, 0.5f}, {-85, 0}, 130);
}

// Entry 0: the renewal timer; entries 1 and 2: the achievements heading and its line.
void Footer(QuestFrame* f, RectTransform* card) {
    // The timer and the heading with its line take turns in this slot. The heading's 56 and the
    // line's 44 fill its height of 100 exactly, so enlarging one makes them overlap.
    RectTransform* slot = UIKit::Rect("Timer", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -280}, {960, 100});
    RectTransform* timer = UIKit::Fill("Renewal", slot);
    UIKit::Label(UIKit::Rect("Caption", timer, {0.5f, 0.5f}, {1, 0.5f}, {10, 0}, {420, 90}), "RENEWS IN",
                 UIKit::SMALL, UIPalette::Muted(), engine::TextAnchor::MIDDLE_RIGHT);
    RectTransform* pill = UIKit::Rect("Clock", timer, {0.5f, 0.5f}, {0, 0.5f}, {30, 0}, {300, 84});
    UIKit::AddImage(pill, UIKit::Panel(UIPalette::Night(), UIPalette::Night(), UIPalette::Gold(), 42));
    // The component sits on the pill and writes into the label made next; the frame keeps it to
    // start the renewal clock.
    auto* countDown = pill->gameObject()->AddComponent<CountDown>();
    countDown->txt_Text = UIKit::Label(pill, "00:00:00", UIKit::SMALL, UIPalette::Gold());
    f->countDown = countDown;
    RectTransform* heading = UIKit::Rect("Heading", slot, {0.5f, 1}, {0.5f, 1}, {0, 0}, {960, 56});
    UIKit::Label(heading, "ACHIEVEMENTS", UIKit::SMALL, UIPalette::Gold());
    RectTransform* line = UIKit::Rect("Line", slot, {0.5f, 0}, {0.5f, 0}, {0, 0}, {960, 44});
    UIKit::Label(line, "Lifetime goals: they never renew", UIKit::SMALL * 0.75f, UIPalette::Muted(),
                 engine::TextAnchor::MIDDLE_CENTER, false);
    auto* bot = slot->gameObject()->AddComponent<DisplayObjects>();
    bot->lstObj = {timer->gameObject(), heading->gameObject(), line->gameObject()};
    f->botQuest = bot;
}

void List(QuestFrame* f, RectTransform* card) {
    // The side insets of 30 leave 940 of the card's 1000, exactly the row width. The 350 at the
    // top clears the timer slot, which ends 330 below the card's edge.
    RectTransform* view = UIKit::Fill("List", card, 30, 40, 30, 350);
    // The mask takes its shape from the image added next to the same object, so that image has to
    // exist, while showMaskGraphic keeps it from being drawn.
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    UIKit::AddImage(view, nullptr, engine::Color(0, 0, 0, 0.01f));
    RectTransform* content = UIKit::Rect("Content", view, {0.5f, 1}, {0.5f, 1}, {}, {kRowWidth, 10});
    auto* list = view->gameObject()->AddComponent<engine::RecyclingList>();
    list->content = content;
    list->viewport = view;
    list->paddingTop = 8;
    list->spacing = 16;
    f->myScroller = list;
    // The row template lives, inactive, inside the screen template.
    engine::GameObject* holder = Group("RowTemplate", card);
    QuestView* row = Row(holder);
    // The row is switched off and its holder is left on, so the pattern itself stays out of sight
    // on the card.
    row->gameObject()->SetActive(false);
    f->questViewPref = row;
}
}  // namespace

FrameBase* QuestScreenTemplate::QuestFrame() {
    const std::string path = "Screens/QuestFrame";
    // The leading :: is needed because inside this method the plain name means the method and not
    // the frame class.
    if (auto* f = engine::Resources::Load<::QuestFrame>(path)) return f;
    auto tmpl = engine::GameObject::CreateTemplate<RectTransform>("QuestFrame");
    auto* root = static_cast<RectTransform*>(tmpl->transform());
    root->Stretch();
    root->SetSizeDelta({UIKit::REFERENCE_W, UIKit::REFERENCE_H});
    auto* f = tmpl->AddComponent<::QuestFrame>();
    UIKit::AddImage(UIKit::Fill("Dim", root), nullptr, UIPalette::Dim());
    RectTransform* card = UIKit::Card(root, "QUESTS", {}, {kCardWidth, 1400}, Style::TEAL);
    // Between the currency bar (and the title ribbon over the card's edge) and the banner.
    const float top = UIKit::TOP_BAR + 100, bottom = UIKit::BANNER_HEIGHT + 30;
    // Anchored to the bottom and top of the parent, the card now follows the screen's height, and
    // the 1400 given above no longer applies. The size delta is therefore negative: what to leave
    // free. With 250 at the top and 150 at the bottom, a parent of 1920 gives a height of 1520,
    // and the shift of -50 puts the free space where it belongs.
    card->SetAnchors({0.5f, 0}, {0.5f, 1});
    card->SetSizeDelta({kCardWidth, -(top + bottom)});
    card->SetAnchoredPosition({0, (bottom - top) / 2});
    Tabs(f, card);
    Footer(f, card);
    List(f, card);
    FrameTemplate::CloseButton(card, {1, 1}, {-20, -20});
    FrameTemplate::PopIn(tmpl.get(), card, f);
    // Ownership of the whole tree moves to the resources here, so tmpl must not be used
    // afterwards. The frame pointer stays usable because it belongs to that tree.
    engine::Resources::AddTemplate(path, std::move(tmpl));
    return f;
}

// Does nothing for a null button. The disc's centre is 18 inside the top right corner and its
// radius is 32, so it stands out by 14.
void QuestScreenTemplate::AddBadge(engine::Button* questButton) {
    if (!questButton) return;
    RectTransform* badge =
        UIKit::Rect("QuestBadge", questButton->transform(), {1, 1}, {0.5f, 0.5f}, {-18, -18}, {64, 64});
    UIKit::AddImage(badge, UIKit::Disc(UIPalette::Coral()));
    engine::Text* mark = UIKit::Label(badge, "!", UIKit::SMALL, UIPalette::Text());
    mark->outlineWidth = 3;
    // The component goes on the button and not on the badge, so it stays active while the badge is
    // hidden. QuestScriptState looks for it on the button too.
    auto* notify = questButton->gameObject()->AddComponent<QuestNotify>();
    notify->disPlay = badge->gameObject();
}
