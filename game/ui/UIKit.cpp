/*
 * Builds interface objects in code: rectangles first, then images, labels, buttons, cards and
 * canvases composed from them, with sprites drawn as vector art. The builders add components to
 * freshly created objects and return raw pointers to them. Pill and Backdrop keep their sprites in
 * function statics, while Panel and Disc go through Make on each call. The motion helpers attach
 * transitions to a panel and list them in UIAnimation components on a frame, ready to be played.
 */
#include "game/ui/UIKit.h"

#include <algorithm>
#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/presentation/IconArt.h"
#include "game/presentation/sound/SoundButton.h"
#include "game/ui/ArtBuild.h"
#include "game/ui/ScreenCanvasFit.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIPalette.h"
#include "game/ui/UIScale.h"

using engine::Color;
using engine::Paint;
using engine::Vec2;
using engine::VectorArt;

namespace {
using ArtBuild::Make;
using ArtBuild::Stops;
}  // namespace

engine::Color UIKit::StyleTop(Style style) {
    switch (style) {
        case Style::GOLD:
            return Color::FromHex("FFD866");
        case Style::TEAL:
            return Color::FromHex("52E8CF");
        case Style::CORAL:
            return Color::FromHex("FF8080");
        case Style::VIOLET:
            return Color::FromHex("B48CFF");
        case Style::DARK:
            return UIPalette::Panel();
    }
    // Covers a value cast from outside the enum, which would otherwise run off the end of a
    // non-void function.
    return UIPalette::Panel();
}

engine::Color UIKit::StyleBottom(Style style) {
    switch (style) {
        case Style::GOLD:
            return UIPalette::GoldDark();
        case Style::TEAL:
            return UIPalette::TealDark();
        case Style::CORAL:
            return UIPalette::CoralDark();
        case Style::VIOLET:
            return UIPalette::VioletDark();
        case Style::DARK:
            return UIPalette::PanelDark();
    }
    return UIPalette::PanelDark();
}

engine::RectTransform* UIKit::Rect(const std::string& name, engine::Transform* parent, Vec2 anchor,
                                   Vec2 pivot, Vec2 pos, Vec2 size) {
    // The cast relies on Create<RectTransform> giving the object a RectTransform as its transform.
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
    rt->Place(anchor, pivot, pos, size);
    return rt;
}

engine::RectTransform* UIKit::Fill(const std::string& name, engine::Transform* parent, float left,
                                   float bottom, float right, float top) {
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
    rt->Stretch(left, bottom, right, top);
    return rt;
}

engine::Image* UIKit::AddImage(engine::RectTransform* rt, std::shared_ptr<engine::Sprite> sprite,
                               Color color) {
    auto* img = rt->gameObject()->AddComponent<engine::Image>();
    img->sprite = std::move(sprite);
    // A sprite with a border is sliced so that its corners keep their shape when the rectangle
    // grows; a null sprite falls to SIMPLE.
    img->type =
        img->sprite && img->sprite->hasBorder() ? engine::Image::Type::SLICED : engine::Image::Type::SIMPLE;
    // Aspect is kept only where both anchors coincide, which means a fixed-size rectangle. A
    // borderless sprite on a stretched rectangle, such as a backdrop, is left to fill it.
    img->preserveAspect = img->type == engine::Image::Type::SIMPLE && rt->anchorMin() == rt->anchorMax();
    img->color = color;
    return img;
}

engine::Text* UIKit::Label(engine::Transform* parent, const std::string& text, float size, Color color,
                           engine::TextAnchor align, bool bold) {
    engine::RectTransform* rt = Fill("Text", parent);
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->font = bold ? engine::Font::Bold() : engine::Font::Default();
    // The outline grows with the text but stays at 2 units or more: size 72 gives 4.32, while size
    // 30 would give 1.8 and so gets 2.
    t->outlineWidth = bold ? std::max(2.0f, size * 0.06f) : 0;
    t->outlineColor = UIPalette::Outline();
    // Every label fits its box on every screen shape: long texts and translations shrink, never spill.
    t->resizeTextForBestFit = true;
    // SMALL * 0.6 is 24, so best fit may go down to 24 units. A label that starts smaller uses its
    // own size, which keeps the minimum from exceeding fontSize.
    t->resizeTextMinSize = std::min(size, SMALL * 0.6f);
    return t;
}

std::shared_ptr<engine::Sprite> UIKit::Panel(Color top, Color bottom, Color edge, float radius) {
    // The default radius of 44 gives s = 100 and a drawing of 100 by 108; the extra 8 units of
    // height make room for the shadow, which is offset 6 units from the face.
    float s = radius * 2 + 12;
    return Make(s, s + 8, [&](VectorArt& a) {
        for (float& b : a.border) b = radius + 4;
        a.AddRoundedRect({2, 8, s - 4, s - 4}, radius, Paint::Solid(Color(0, 0, 0, 0.35f)));
        a.AddRoundedRect({2, 2, s - 4, s - 4}, radius, Paint::Linear({0, 0}, {0, s}, Stops(top, bottom)),
                         Paint::Solid(edge), 4);
    });
}

std::shared_ptr<engine::Sprite> UIKit::Pill(Style style) {
    // Callers share one sprite per style, so altering a returned sprite would change every element
    // that uses that style.
    static std::unordered_map<int, std::shared_ptr<engine::Sprite>> cache;
    // A new style gets a null entry here, and references into an unordered_map survive later
    // inserts, so the finished sprite can be stored through slot.
    auto& slot = cache[static_cast<int>(style)];
    if (slot) return slot;
    Color top = StyleTop(style), bottom = StyleBottom(style);
    slot = Make(132, 132, [&](VectorArt& a) {
        // Borders of 54 on both sides leave a strip of 132 - 108 = 24 units in the middle to
        // stretch.
        for (float& b : a.border) b = 54;
        a.AddRoundedRect({0, 12, 132, 120}, 52, Paint::Solid(Color(0, 0, 0, 0.4f)));
        a.AddRoundedRect({0, 0, 132, 122}, 52, Paint::Linear({0, 0}, {0, 122}, Stops(top, bottom)),
                         Paint::Solid(Color(1, 1, 1, 0.35f)), 3);
        a.AddRoundedRect({14, 10, 104, 42}, 21, Paint::Solid(Color(1, 1, 1, 0.22f)));
    });
    return slot;
}

std::shared_ptr<engine::Sprite> UIKit::Disc(Color color) {
    return Make(160, 168, [&](VectorArt& a) {
        a.AddEllipse({4, 12, 152, 152}, Paint::Solid(Color(0, 0, 0, 0.4f)));
        // The gradient is centred at (60, 50) while the face is centred at (80, 80), and its first
        // stop is the colour mixed with 35% white, so the flat circle reads as a lit ball.
        a.AddEllipse({4, 4, 152, 152},
                     Paint::Radial({60, 50}, 120, Stops(Color::Lerp(color, Color::White(), 0.35f), color)),
                     Paint::Solid(Color(1, 1, 1, 0.5f)), 4);
    });
}

std::shared_ptr<engine::Sprite> UIKit::Backdrop() {
    // Drawn once, on first use. No border is set, so AddImage treats it as SIMPLE and lets it
    // stretch over a filled rectangle.
    static std::shared_ptr<engine::Sprite> sprite = Make(64, 64, [](VectorArt& a) {
        a.AddRoundedRect({0, 0, 64, 64}, 0,
                         Paint::Linear({0, 0}, {0, 64}, Stops(UIPalette::Dusk(), UIPalette::Night())));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> UIKit::Icon(const std::string& name) { return IconArt::Get(name); }

engine::Button* UIKit::MakeButton(engine::Transform* parent, const std::string& name,
                                  const std::string& label, Style style, Vec2 anchor, Vec2 pos, Vec2 size,
                                  const std::string& icon) {
    engine::RectTransform* rt = Rect(name, parent, anchor, {0.5f, 0.5f}, pos, size);
    AddImage(rt, Pill(style));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // Without an icon the left margin equals the right one, which keeps the label centred.
    float textLeft = 20;
    if (!icon.empty()) {
        // For a height of 100 the icon is 72 wide and starts at 28, so the label's left margin
        // becomes 28 + 72 = 100 and the text clears the icon.
        float s = size.y * 0.72f;
        AddImage(Rect("Icon", rt, {0, 0.5f}, {0, 0.5f}, {size.y * 0.28f, 4}, {s, s}), Icon(icon));
        textLeft = size.y * 0.28f + s;
    }
    // The text size follows the button's height up to a cap of 56: a height of 100 gives 42, and
    // the cap is reached at about 133.
    engine::Text* t = Label(rt, label, std::min(BODY + 4, size.y * 0.42f), UIPalette::Text());
    // With wrapping off, a long label can only shrink, through the best fit that Label turned on,
    // instead of breaking into a second line.
    t->wrap = false;
    static_cast<engine::RectTransform*>(t->transform())->Stretch(textLeft, 8, 20, 0);
    auto* sound = rt->gameObject()->AddComponent<SoundButton>();
    sound->btn_Btn = button;
    return button;
}

engine::Button* UIKit::IconButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                                  const std::string& caption, Style style, Vec2 anchor, Vec2 pos,
                                  float diameter) {
    engine::RectTransform* rt = Rect(name, parent, anchor, {0.5f, 0.5f}, pos, {diameter, diameter});
    AddImage(rt, Disc(StyleBottom(style)));
    // The icon is lifted by 4 units because the disc's face sits above the middle of its art,
    // whose lower part holds the shadow.
    AddImage(Rect("Icon", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {diameter * 0.58f, diameter * 0.58f}),
             Icon(icon));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    if (!caption.empty()) {
        // Anchored at the button's bottom centre and pivoted at its own top centre, so the caption
        // hangs below the disc. It is 80 units wider than the disc, 250 for the default 170, to
        // give words more room.
        engine::RectTransform* cap = Rect("Caption", rt, {0.5f, 0}, {0.5f, 1}, {0, 6}, {diameter + 80, 56});
        Label(cap, caption, SMALL, UIPalette::Text());
    }
    auto* sound = rt->gameObject()->AddComponent<SoundButton>();
    sound->btn_Btn = button;
    return button;
}

engine::RectTransform* UIKit::Card(engine::Transform* parent, const std::string& title, Vec2 pos, Vec2 size,
                                   Style ribbon) {
    engine::RectTransform* card = Rect("Card", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    AddImage(card, Panel(UIPalette::Panel(), UIPalette::PanelDark(), UIPalette::Edge()));
    // The ribbon's centre lies on the card's top edge, so half of its 150 units stick out above.
    // Content placed in the card's top 75 units overlaps the ribbon.
    engine::RectTransform* band =
        Rect("Ribbon", card, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {size.x * 0.78f, 150});
    AddImage(band, Pill(ribbon));
    engine::Text* t = Label(band, title, HEADING, UIPalette::Text());
    t->wrap = false;
    static_cast<engine::RectTransform*>(t->transform())->Stretch(40, 10, 40, 0);
    return card;
}

engine::RectTransform* UIKit::ScreenCanvas(const std::string& name, int sortingOrder) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // Child positions are measured in this reference space of 1080 by 1920, centred on the canvas.
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {REFERENCE_W, REFERENCE_H});
    return rt;
}

engine::RectTransform* UIKit::ManagerCanvas(const std::string& name, engine::Transform* parent,
                                            int sortingOrder) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    // A canvas with a parent needs this component to stay fitted to the screen; ScreenCanvas makes
    // a root canvas and does without it.
    go->AddComponent<ScreenCanvasFit>();
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {REFERENCE_W, REFERENCE_H});
    return rt;
}

// Puts two animations on the frame, each with one scale transition on the panel. Both output
// pointers are written whatever they held before, so they must not be null. With a single entry in
// each list there is nothing to sort, hence no Initialize.
void UIKit::PopMotion(engine::GameObject* frame, engine::RectTransform* panel, UIAnimation** show,
                      UIAnimation** hide) {
    auto* showAnim = frame->AddComponent<UIAnimation>();
    auto* grow = panel->gameObject()->AddComponent<UIScale>();
    grow->target = panel;
    grow->from = {0.55f, 0.55f, 1};
    grow->to = {1, 1, 1};
    grow->duration = 0.35f;
    grow->ease = engine::Ease::OutBack;
    showAnim->transitions.push_back(grow);
    auto* hideAnim = frame->AddComponent<UIAnimation>();
    auto* shrink = panel->gameObject()->AddComponent<UIScale>();
    shrink->target = panel;
    shrink->from = {1, 1, 1};
    // Stopping at a thousandth instead of zero keeps the panel's scale invertible while it is all
    // but invisible.
    shrink->to = {0.001f, 0.001f, 1};
    shrink->duration = 0.22f;
    shrink->ease = engine::Ease::InBack;
    hideAnim->transitions.push_back(shrink);
    *show = showAnim;
    *hide = hideAnim;
}

// Can be called for several panels with the same show and hide variables: an animation already
// there is extended and a null one is created. The variables must therefore be initialised before
// the first call, which PopMotion does not ask for.
void UIKit::SlideMotion(engine::GameObject* frame, engine::RectTransform* panel, Vec2 offset,
                        UIAnimation** show, UIAnimation** hide, float delay) {
    // The panel must already stand at its final position, since both motions are built around the
    // place read here.
    Vec2 home = panel->anchoredPosition();
    auto* showAnim = *show ? *show : frame->AddComponent<UIAnimation>();
    auto* in = panel->gameObject()->AddComponent<UIAnchorPosition>();
    in->target = panel;
    in->from = home + offset;
    in->to = home;
    in->duration = 0.4f;
    in->delay = delay;
    in->ease = engine::Ease::OutBack;
    showAnim->transitions.push_back(in);
    // Sorting after each addition keeps the slowest panel first, where it reports completion: a
    // delay of 0.3 totals 0.7 and goes ahead of an undelayed 0.4.
    showAnim->Initialize();
    auto* hideAnim = *hide ? *hide : frame->AddComponent<UIAnimation>();
    auto* out = panel->gameObject()->AddComponent<UIAnchorPosition>();
    out->target = panel;
    out->from = home;
    out->to = home + offset;
    // The delay is not applied to the exit, so panels that arrive staggered leave together.
    out->duration = 0.25f;
    out->ease = engine::Ease::InQuad;
    hideAnim->transitions.push_back(out);
    hideAnim->Initialize();
    *show = showAnim;
    *hide = hideAnim;
}

std::string UIKit::FormatAmount(long long value, const std::string& format) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Only the presence of a comma in the format matters; its other characters have no effect.
    bool grouped = format.find(',') != std::string::npos;
    std::string out;
    out.reserve(digits.size() * 4 / 3 + 2);
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one
        // at i = 1 (six left) and at i = 4 (three left), giving 1,234,567. The i > 0 test keeps
        // 123456 from starting with a comma.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}
