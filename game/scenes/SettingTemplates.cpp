#include "game/scenes/SettingTemplates.h"

#include <functional>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "game/presentation/effects/Display2Obj.h"
#include "game/screens/ButtonClose.h"
#include "game/screens/SettingFrame.h"
#include "game/screens/ui/UIKit.h"
#include "game/screens/ui/UIPalette.h"

using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

namespace {

template <class F>
F* Cached(const std::string& name, const std::function<void(engine::GameObject*, F*)>& build) {
    std::string path = "Screens/" + name;
    if (F* f = engine::Resources::Load<F>(path)) return f;
    auto tmpl = engine::GameObject::CreateTemplate<RectTransform>(name);
    auto* root = static_cast<RectTransform*>(tmpl->transform());
    root->Stretch();
    root->SetSizeDelta({UIKit::REFERENCE_W, UIKit::REFERENCE_H});
    F* frame = tmpl->AddComponent<F>();
    build(tmpl.get(), frame);
    engine::Resources::AddTemplate(path, std::move(tmpl));
    return frame;
}

void Dimmer(engine::GameObject* frame) {
    UIKit::AddImage(UIKit::Fill("Dim", frame->transform()), nullptr, UIPalette::Dim());
}

engine::Button* CloseButton(engine::Transform* card) {
    engine::Button* b = UIKit::IconButton(card, "Close", "back", "", Style::CORAL, {1, 1}, {-20, -20}, 130);
    b->gameObject()->AddComponent<ButtonClose>()->btn_Close = b;
    return b;
}

// One side of a switch: the track in its colour, the knob at its end and the state word.
engine::GameObject* SwitchFace(engine::Transform* sw, bool on) {
    RectTransform* face = UIKit::Fill(on ? "On" : "Off", sw);
    UIKit::AddImage(face, UIKit::Pill(on ? Style::TEAL : Style::DARK));
    RectTransform* knob =
        UIKit::Rect("Knob", face, {on ? 1.0f : 0.0f, 0.5f}, {0.5f, 0.5f}, {on ? -52.0f : 52.0f, 4}, {84, 84});
    UIKit::AddImage(knob, UIKit::Disc(UIPalette::Text()));
    RectTransform* word = UIKit::Rect("Word", face, {on ? 0.0f : 1.0f, 0.5f}, {0.5f, 0.5f},
                                      {on ? 62.0f : -62.0f, 2}, {100, 70});
    UIKit::Label(word, on ? "ON" : "OFF", UIKit::SMALL - 4, on ? UIPalette::Text() : UIPalette::Muted());
    return face->gameObject();
}

Display2Obj* SwitchRow(engine::Transform* card, const std::string& name, const std::string& label, float y) {
    RectTransform* row = UIKit::Rect(name + "Row", card, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {760, 150});
    UIKit::AddImage(row, UIKit::Panel(UIPalette::PanelDark(), UIPalette::Night(), UIPalette::Edge(), 40));
    RectTransform* text = UIKit::Rect("Label", row, {0, 0.5f}, {0, 0.5f}, {40, 0}, {420, 100});
    static_cast<RectTransform*>(text)->SetPivot({0, 0.5f});
    UIKit::Label(text, label, UIKit::BODY, UIPalette::Text(), engine::TextAnchor::MIDDLE_LEFT);
    RectTransform* sw = UIKit::Rect(name, row, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {230, 104});
    auto* d = sw->gameObject()->AddComponent<Display2Obj>();
    d->btn_OnSelect = sw->gameObject()->AddComponent<engine::Button>();
    d->objOff = SwitchFace(sw, false);
    d->objOn = SwitchFace(sw, true);
    return d;
}

}  // namespace

FrameBase* SettingTemplates::SettingFrame() {
    return Cached<::SettingFrame>("SettingFrame", [](engine::GameObject* go, ::SettingFrame* f) {
        Dimmer(go);
        RectTransform* card = UIKit::Card(go->transform(), "SETTINGS", {0, 40}, {900, 880}, Style::VIOLET);
        f->btnSound = SwitchRow(card, "Sound", "SOUND", -200);
        f->btnMusic = SwitchRow(card, "Music", "MUSIC", -380);
        f->btnVibration = SwitchRow(card, "Vibration", "VIBRATION", -560);
        f->btn_privacyButton = UIKit::MakeButton(card, "Privacy", "PRIVACY OPTIONS", Style::DARK, {0.5f, 0},
                                                 {0, 150}, {640, 140});
        CloseButton(card);
        UIAnimation *show = nullptr, *hide = nullptr;
        UIKit::PopMotion(go, card, &show, &hide);
        f->showAnimation = show;
        f->hideAnimation = hide;
        go->SetActive(false);
    });
}
