/*
 * Builds the widget trees of the settings card and the two star-rating cards, and stores each
 * widget the frame must drive in a field of that frame's component. Each public method gives
 * Cached a key and a builder; the builder receives the root object and its frame, adds the dim
 * layer, then the card and its contents, and ends by passing root, card and frame to PopIn.
 * SwitchRow makes a settings toggle from two SwitchFace calls, and Star makes the buttons of both
 * rating cards. Clicks are not handled here, so the stored references are what ties the widgets to
 * their frame.
 */
#include "game/scenes/SettingTemplates.h"

#include <functional>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "game/presentation/effects/Display2Obj.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/RateFrame.h"
#include "game/screens/RateFrameFake.h"
#include "game/screens/RateStar.h"
#include "game/screens/RateStarII.h"
#include "game/screens/SettingFrame.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

namespace {

// One side of a switch: the track in its colour, the knob at its end and the state word.
engine::GameObject* SwitchFace(engine::Transform* sw, bool on) {
    RectTransform* face = UIKit::Fill(on ? "On" : "Off", sw);
    UIKit::AddImage(face, UIKit::Pill(on ? Style::TEAL : Style::DARK));
    // Knob and word sit at opposite ends and swap with the state. On the 230 wide switch made by
    // SwitchRow, the ON knob is centred 52 in from the right and covers 136 to 220, while the word
    // covers 12 to 112. Widening either one, or narrowing the switch, eats into the gap of 24
    // between them.
    RectTransform* knob =
        UIKit::Rect("Knob", face, {on ? 1.0f : 0.0f, 0.5f}, {0.5f, 0.5f}, {on ? -52.0f : 52.0f, 4}, {84, 84});
    UIKit::AddImage(knob, UIKit::Disc(UIPalette::Text()));
    RectTransform* word = UIKit::Rect("Word", face, {on ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f},
                                      {on ? 62.0f : -62.0f, 2}, {100, 70});
    UIKit::Label(word, on ? "ON" : "OFF", UIKit::SMALL - 4, on ? UIPalette::Text() : UIPalette::Muted());
    return face->gameObject();
}

Display2Obj* SwitchRow(engine::Transform* card, const std::string& name, const std::string& label, float y) {
    // The row hangs from the card's top edge but is placed by its centre, so y is negative: -200
    // with a height of 150 covers 125 to 275 below the top.
    RectTransform* row = UIKit::Rect(name + "Row", card, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {760, 150});
    UIKit::AddImage(row, UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 40));
    RectTransform* text = UIKit::Rect("Label", row, {0, 0.5f}, {0, 0.5f}, {40, 0}, {420, 100});
    static_cast<RectTransform*>(text)->SetPivot({0, 0.5f});
    UIKit::Label(text, label, UIKit::BODY, UIPalette::Text(), engine::TextAnchor::MIDDLE_LEFT);
    RectTransform* sw = UIKit::Rect(name, row, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {230, 104});
    auto* d = sw->gameObject()->AddComponent<Display2Obj>();
    d->btn_OnSelect = sw->gameObject()->AddComponent<engine::Button>();
    // Both faces fill the same rectangle and neither is hidden here; the Display2Obj gets a
    // reference to each so that it can show the one that fits the state.
    d->objOff = SwitchFace(sw, false);
    d->objOn = SwitchFace(sw, true);
    return d;
}

// A star button: the dim star, and the lit one over it; returns the lit one.
engine::GameObject* Star(engine::Transform* parent, int i, float size, engine::Button** button) {
    // Subtracting 2 centres a row of exactly five stars, i running from 0 to 4. With size 150 the
    // step is 166, giving x = -332, -166, 0, 166 and 332; another star count needs another middle
    // index.
    const float x = (static_cast<float>(i) - 2) * (size + 16);
    RectTransform* slot =
        UIKit::Rect("Star" + std::to_string(i + 1), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {size, size});
    // The dim star is the same icon under a dark tint. It shares the slot with the button, so
    // switching the lit child off leaves the star visible and clickable.
    UIKit::AddImage(slot, UIKit::Icon("ui/star"), engine::Color(0.1f, 0.12f, 0.25f, 1));
    *button = slot->gameObject()->AddComponent<engine::Button>();
    RectTransform* lit = UIKit::Fill("On", slot);
    UIKit::AddImage(lit, UIKit::Icon("ui/star"));
    return lit->gameObject();
}

void Pop(engine::GameObject* go, RectTransform* card, FrameBase* f) { FrameTemplate::PopIn(go, card, f); }

}  // namespace

FrameBase* SettingTemplates::RateFrame() {
    // The leading :: is needed because, inside this method, the plain name RateFrame finds the
    // static method and not the frame class. The other builders here qualify their class for the
    // same reason.
    return FrameTemplate::Cached<::RateFrame>("RateFrame", [](engine::GameObject* go, ::RateFrame* f) {
        RectTransform* dim = UIKit::Fill("Dim", go->transform());
        UIKit::AddImage(dim, nullptr, UIPalette::Dim());
        // The dim layer is itself a button, so a tap beside the card reaches the frame through
        // btn_BackGround.
        f->btn_BackGround = dim->gameObject()->AddComponent<engine::Button>();
        RectTransform* card = UIKit::Card(go->transform(), "RATE US", {0, 40}, {920, 900}, Style::GOLD);
        RectTransform* ask = UIKit::Rect("Ask", card, {0.5f, 1}, {0.5f, 1}, {0, -120}, {820, 200});
        UIKit::Label(ask, "Enjoying the castle?\nTap a star to rate your adventure.", UIKit::BODY - 6,
                     UIPalette::Text(), engine::TextAnchor::MIDDLE_CENTER, false);
        RectTransform* row = UIKit::Rect("Stars", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {860, 170});
        for (int i = 0; i < 5; ++i) {
            engine::Button* b = nullptr;
            engine::GameObject* lit = Star(row, i, 150, &b);
            auto* star = b->gameObject()->AddComponent<RateStar>();
            star->imgOn = lit;
            // Both lists grow in the same pass, so position i in btnStar and in lstStar is the
            // same star, counted from the left. RateStar is given no index here, which makes that
            // order matter.
            f->btnStar.push_back(b);
            f->lstStar.push_back(star);
        }
        RectTransform* area = UIKit::Rect("AreaRate", card, {0.5f, 0}, {0.5f, 0}, {0, 90}, {820, 200});
        f->btnRate = UIKit::MakeButton(area, "Rate", "RATE", Style::GOLD, {0.5f, 0.5f}, {0, 0}, {520, 160});
        // The frame gets the holder as well as the button, so the whole rate area can be switched
        // as one object.
        f->areaRate = area->gameObject();
        // btn_Submit is the arrow in the card's corner; the large RATE button is stored in
        // btnRate.
        f->btn_Submit =
            UIKit::IconButton(card, "Close", "ui/arrow_left", "", Style::CORAL, {1, 1}, {-20, -20}, 130);
        Pop(go, card, f);
    });
}

FrameBase* SettingTemplates::RateFrameFake() {
    return FrameTemplate::Cached<::RateFrameFake>("RateFrameFake", [](engine::GameObject* go,
                                                                      ::RateFrameFake* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "FEEDBACK", {0, 40}, {920, 1100}, Style::TEAL);
        RectTransform* info = UIKit::Rect("Info", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {820, 200});
        UIKit::Label(info, "How do you like the game so far?\nYour stars help us build better castles.",
                     UIKit::BODY - 8, UIPalette::Text(), engine::TextAnchor::MIDDLE_CENTER, false);
        f->txt_InfoGame = info;
        RectTransform* row = UIKit::Rect("Stars", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 170});
        f->obj_lstStar = row;
        for (int i = 0; i < 5; ++i) {
            engine::Button* b = nullptr;
            engine::GameObject* lit = Star(row, i, 140, &b);
            auto* star = b->gameObject()->AddComponent<RateStarII>();
            // The index counts from 0, while the object names made by Star count from 1: index 0
            // belongs to "Star1".
            star->index = i;
            star->btn_Star = b;
            star->obj_Active = lit;
            f->lstStar.push_back(star);
        }
        // The box covers -150 to 110 around the card's centre, and the star row covers -85 to 85,
        // so they share the same space. The frame holds a reference to each and can move or hide
        // one for the other.
        RectTransform* comment =
            UIKit::Rect("Comment", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {800, 260});
        UIKit::AddImage(comment, UIKit::Panel(UIPalette::Night(), UIPalette::Night(), UIPalette::Edge(), 30));
        RectTransform* hint = UIKit::Fill("Hint", comment, 30, 20, 30, 20);
        UIKit::Label(hint, "Tell us what we could do better...", UIKit::SMALL, UIPalette::Muted(),
                     engine::TextAnchor::UPPER_LEFT, false);
        f->obj_txt_areacmt = comment->gameObject();

        // Step1 and Step2 have the same rectangle at the bottom of the card and are alternatives
        // to each other.
        RectTransform* step1 = UIKit::Rect("Step1", card, {0.5f, 0}, {0.5f, 0}, {0, 90}, {820, 170});
        f->btn_NotNow =
            UIKit::MakeButton(step1, "NotNow", "NOT NOW", Style::DARK, {0.5f, 0.5f}, {0, 0}, {480, 150});
        RectTransform* step2 = UIKit::Rect("Step2", card, {0.5f, 0}, {0.5f, 0}, {0, 90}, {820, 170});
        f->btn_Cancel =
            UIKit::MakeButton(step2, "Cancel", "CANCEL", Style::DARK, {0.5f, 0.5f}, {-205, 0}, {380, 150});
        f->btn_Submit =
            UIKit::MakeButton(step2, "Submit", "SUBMIT", Style::GOLD, {0.5f, 0.5f}, {205, 0}, {380, 150});
        auto* couple = card->gameObject()->AddComponent<DisplayObjects>();
        // The order is part of the contract with the frame: entry 0 is the NOT NOW step, entry 1
        // the CANCEL and SUBMIT step.
        couple->lstObj = {step1->gameObject(), step2->gameObject()};
        f->displayCouple = couple;
        // The thanks button also sits at the bottom of the card but is not in the couple's list,
        // so switching between the two steps does not cover it.
        f->btn_Thanks =
            UIKit::MakeButton(card, "Thanks", "THANK YOU!", Style::TEAL, {0.5f, 0}, {0, 90}, {640, 160});
        Pop(go, card, f);
    });
}

FrameBase* SettingTemplates::SettingFrame() {
    return FrameTemplate::Cached<::SettingFrame>("SettingFrame", [](engine::GameObject* go,
                                                                    ::SettingFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "SETTINGS", {0, 40}, {900, 880}, Style::VIOLET);
        // Rows are 180 apart and 150 high, which leaves a gap of 30 between them.
        f->btnSound = SwitchRow(card, "Sound", "SOUND", -200);
        f->btnMusic = SwitchRow(card, "Music", "MUSIC", -380);
        f->btnVibration = SwitchRow(card, "Vibration", "VIBRATION", -560);
        f->btn_privacyButton = UIKit::MakeButton(card, "Privacy", "PRIVACY OPTIONS", Style::DARK, {0.5f, 0},
                                                 {0, 150}, {640, 140});
        FrameTemplate::CloseButton(card);
        FrameTemplate::PopIn(go, card, f);
    });
}
