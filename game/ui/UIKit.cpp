#include "game/ui/UIKit.h"

#include <cmath>
#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/presentation/sound/SoundButton.h"
#include "game/ui/ArtBuild.h"
#include "game/ui/ScreenCanvasFit.h"
#include "game/ui/UIAnchorPosition.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIPalette.h"
#include "game/ui/UIScale.h"

using engine::Color;
using engine::Paint;
using engine::PathCommand;
using engine::Vec2;
using engine::VectorArt;

namespace {

using ArtBuild::Make;
using ArtBuild::Stops;

std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 ? inner : outer;
        float a = (static_cast<float>(i) * 180.0f / static_cast<float>(points) - 90) * engine::Mathf::Deg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

const Paint White = Paint::Solid(Color::White());
const Paint Ink = Paint::Solid(Color(0.05f, 0.07f, 0.16f, 0.85f));

void Coin(VectorArt& a) {
    a.AddEllipse({10, 14, 140, 140}, Paint::Solid(Color::FromHex("A85E0C")));
    a.AddEllipse({10, 6, 140, 140},
                 Paint::Radial({64, 50}, 96, Stops(Color::FromHex("FFF3B0"), UIPalette::GoldDark())),
                 Paint::Solid(Color::FromHex("B86E12")), 6);
    a.AddEllipse({40, 36, 80, 80}, {}, Paint::Solid(Color(1, 1, 1, 0.5f)), 6);
    a.AddPolygon(Star({80, 76}, 24, 11, 5), Paint::Solid(Color::FromHex("FFF8D6")));
}

void Gem(VectorArt& a) {
    a.AddPolygon({{42, 28}, {118, 28}, {150, 66}, {80, 146}, {10, 66}},
                 Paint::Linear({0, 28}, {0, 146}, Stops(Color::FromHex("9FFFF0"), UIPalette::TealDark())),
                 Paint::Solid(Color(1, 1, 1, 0.85f)), 5);
    a.AddPolygon({{10, 66}, {150, 66}}, {}, Paint::Solid(Color(1, 1, 1, 0.7f)), 4);
    a.AddPolygon({{42, 28}, {62, 66}, {80, 28}, {98, 66}, {118, 28}}, {}, Paint::Solid(Color(1, 1, 1, 0.5f)),
                 3);
}

void Crystal(VectorArt& a) {
    a.AddPolygon({{80, 8}, {132, 62}, {80, 152}, {28, 62}},
                 Paint::Linear({0, 8}, {0, 152}, Stops(Color::FromHex("E4C6FF"), UIPalette::VioletDark())),
                 Paint::Solid(Color(1, 1, 1, 0.85f)), 5);
    a.AddPolygon({{28, 62}, {80, 82}, {132, 62}}, {}, Paint::Solid(Color(1, 1, 1, 0.6f)), 3);
}

void Key(VectorArt& a) {
    Paint gold = Paint::Linear({0, 0}, {0, 160}, Stops(UIPalette::Gold(), UIPalette::GoldDark()));
    a.AddEllipse({14, 40, 74, 74}, gold, Paint::Solid(Color::FromHex("8A4D08")), 5);
    a.AddEllipse({36, 62, 30, 30}, Paint::Solid(UIPalette::Night()));
    a.AddRoundedRect({80, 66, 70, 22}, 8, gold);
    a.AddRoundedRect({118, 84, 14, 26}, 4, gold);
    a.AddRoundedRect({136, 84, 14, 20}, 4, gold);
}

void Bolt(VectorArt& a) {
    a.AddPolygon({{96, 6}, {30, 92}, {74, 92}, {58, 154}, {132, 62}, {86, 62}},
                 Paint::Linear({0, 0}, {0, 160}, Stops(Color::FromHex("FFF6A0"), UIPalette::GoldDark())),
                 Paint::Solid(Color::FromHex("8A4D08")), 5);
}

void House(VectorArt& a) {
    a.AddPolygon({{80, 18}, {148, 80}, {128, 80}, {128, 144}, {32, 144}, {32, 80}, {12, 80}}, White);
    a.AddRoundedRect({66, 100, 28, 44}, 6, Ink);
}

void Bag(VectorArt& a) {
    a.AddRoundedRect({56, 14, 48, 30}, 12, {}, White, 10);
    a.AddRoundedRect({22, 40, 116, 108}, 26, White);
    a.AddRoundedRect({64, 72, 32, 26}, 6, Ink);
}

void Magnifier(VectorArt& a) {
    a.AddEllipse({18, 14, 92, 92}, {}, White, 16);
    a.AddPolygon({{92, 96}, {108, 80}, {150, 122}, {134, 138}}, White);
}

// A light bulb: the hint.
void Bulb(VectorArt& a) {
    a.AddEllipse({34, 10, 92, 92},
                 Paint::Linear({0, 0}, {0, 110}, Stops(Color::FromHex("FFF6A0"), UIPalette::GoldDark())),
                 Paint::Solid(Color::FromHex("8A4D08")), 5);
    a.AddRoundedRect({56, 100, 48, 22}, 6, White);
    a.AddRoundedRect({60, 126, 40, 18}, 6, White);
    a.AddRoundedRect({68, 148, 24, 8}, 4, White);
}

void Replay(VectorArt& a) {
    a.AddPath({{PathCommand::Op::MOVE, {128, 80}}, {PathCommand::Op::ARC, {80, 80, 50, 0, 290}}}, {}, White,
              18);
    a.AddPolygon({{100, 8}, {150, 30}, {106, 62}}, White);
}

void Arrow(VectorArt& a) {
    a.AddPolygon({{16, 80}, {78, 22}, {78, 56}, {144, 56}, {144, 104}, {78, 104}, {78, 138}}, White);
}

void Gear(VectorArt& a) {
    a.AddPolygon(Star({80, 80}, 70, 52, 8), White);
    a.AddEllipse({52, 52, 56, 56}, Ink);
}

void Cart(VectorArt& a) {
    a.AddPolygon({{10, 30}, {40, 30}, {56, 104}, {132, 104}, {150, 48}, {46, 48}}, {}, White, 12);
    a.AddEllipse({50, 116, 28, 28}, White);
    a.AddEllipse({112, 116, 28, 28}, White);
}

void Wheel(VectorArt& a) {
    Color segs[] = {UIPalette::Gold(), UIPalette::Coral(), UIPalette::Teal(), UIPalette::Violet()};
    for (int i = 0; i < 8; ++i) {
        float a0 = static_cast<float>(i) * 45 * engine::Mathf::Deg2Rad, a1 = a0 + 45 * engine::Mathf::Deg2Rad;
        a.AddPolygon({{80, 80},
                      {80 + 70 * std::cos(a0), 80 + 70 * std::sin(a0)},
                      {80 + 70 * std::cos(a1), 80 + 70 * std::sin(a1)}},
                     Paint::Solid(segs[i % 4]));
    }
    a.AddEllipse({10, 10, 140, 140}, {}, White, 8);
    a.AddEllipse({66, 66, 28, 28}, White);
}

void Scroll(VectorArt& a) {
    a.AddRoundedRect({30, 18, 100, 126}, 14, White);
    for (int i = 0; i < 3; ++i) a.AddRoundedRect({50, 46 + 28.0f * static_cast<float>(i), 60, 10}, 5, Ink);
    a.AddPolygon({{96, 118}, {112, 134}, {142, 96}}, {}, Paint::Solid(UIPalette::Teal()), 10);
}

void Calendar(VectorArt& a) {
    a.AddRoundedRect({18, 30, 124, 116}, 18, White);
    a.AddRoundedRect({18, 30, 124, 34}, 14, Paint::Solid(UIPalette::Coral()));
    a.AddRoundedRect({44, 12, 14, 34}, 6, White);
    a.AddRoundedRect({102, 12, 14, 34}, 6, White);
    a.AddPolygon(Star({80, 104}, 28, 13, 5), Paint::Solid(UIPalette::Gold()));
}

void Castle(VectorArt& a) {
    Paint stone = Paint::Linear({0, 0}, {0, 160}, Stops(Color::FromHex("E9ECFF"), Color::FromHex("A9B1E0")));
    a.AddPolygon({{14, 150},
                  {14, 56},
                  {34, 56},
                  {34, 72},
                  {50, 72},
                  {50, 56},
                  {70, 56},
                  {70, 40},
                  {80, 20},
                  {90, 40},
                  {90, 56},
                  {110, 56},
                  {110, 72},
                  {126, 72},
                  {126, 56},
                  {146, 56},
                  {146, 150}},
                 stone);
    a.AddRoundedRect({62, 104, 36, 46}, 16, Ink);
    a.AddPolygon({{80, 20}, {104, 4}, {80, 12}}, Paint::Solid(UIPalette::Coral()));
}

void StarIcon(VectorArt& a) {
    a.AddPolygon(Star({80, 84}, 72, 32, 5),
                 Paint::Radial({80, 84}, 76, Stops(Color::FromHex("FFF6C2"), UIPalette::Gold())),
                 Paint::Solid(UIPalette::GoldDark()), 5);
}

void Play(VectorArt& a) { a.AddPolygon({{44, 20}, {140, 80}, {44, 140}}, White); }

void Tv(VectorArt& a) {
    a.AddRoundedRect({12, 30, 136, 104}, 20, Paint::Solid(UIPalette::Coral()), White, 6);
    a.AddPolygon({{64, 56}, {104, 82}, {64, 108}}, White);
}

void Chest(VectorArt& a) {
    Paint wood = Paint::Linear({0, 0}, {0, 160}, Stops(Color::FromHex("C9773A"), Color::FromHex("7A3E16")));
    a.AddRoundedRect({12, 40, 136, 54}, 24, wood, Paint::Solid(Color::FromHex("4A230C")), 5);
    a.AddRoundedRect({12, 86, 136, 62}, 10, wood, Paint::Solid(Color::FromHex("4A230C")), 5);
    a.AddRoundedRect({12, 80, 136, 14}, 4, Paint::Solid(UIPalette::Gold()));
    a.AddRoundedRect({66, 74, 28, 36}, 8, Paint::Solid(UIPalette::Gold()),
                     Paint::Solid(UIPalette::GoldDark()), 4);
}

void Lock(VectorArt& a) {
    a.AddRoundedRect({42, 16, 76, 90}, 36, {}, White, 16);
    a.AddRoundedRect({22, 66, 116, 84}, 18, White);
    a.AddEllipse({68, 92, 24, 24}, Ink);
}

void Sword(VectorArt& a) {
    a.AddPolygon({{138, 10}, {150, 22}, {60, 112}, {48, 100}}, Paint::Solid(Color::FromHex("E9ECFF")),
                 Paint::Solid(Color::FromHex("7D86B8")), 4);
    a.AddPolygon({{30, 94}, {66, 130}, {58, 138}, {22, 102}}, Paint::Solid(UIPalette::Gold()));
    a.AddRoundedRect({18, 118, 22, 30}, 8, Paint::Solid(Color::FromHex("7A3E16")));
}

void Bomb(VectorArt& a) {
    a.AddEllipse({18, 38, 112, 112},
                 Paint::Radial({56, 72}, 90, Stops(Color::FromHex("5A6390"), Color::FromHex("151A33"))));
    a.AddPath({{PathCommand::Op::MOVE, {100, 44}}, {PathCommand::Op::QUAD, {112, 10, 140, 22}}}, {},
              Paint::Solid(Color::FromHex("C9A27A")), 8);
    a.AddPolygon(Star({142, 20}, 16, 7, 6), Paint::Solid(UIPalette::Gold()));
}

void Shirt(VectorArt& a) {
    a.AddPolygon({{52, 18},
                  {108, 18},
                  {150, 48},
                  {130, 80},
                  {116, 70},
                  {116, 146},
                  {44, 146},
                  {44, 70},
                  {30, 80},
                  {10, 48}},
                 Paint::Linear({0, 0}, {0, 160}, Stops(UIPalette::Sky(), UIPalette::VioletDark())), White, 5);
}

using Painter = void (*)(VectorArt&);

Painter PainterFor(const std::string& name) {
    struct Entry {
        const char* word;
        Painter painter;
    };
    static const Entry table[] = {
        {"coin", Coin},      {"gem", Gem},       {"crystal", Crystal}, {"key", Key},
        {"power", Bolt},     {"home", House},    {"bag", Bag},         {"zoom", Magnifier},
        {"replay", Replay},  {"back", Arrow},    {"setting", Gear},    {"shop", Cart},
        {"spin", Wheel},     {"quest", Scroll},  {"daily", Calendar},  {"castle", Castle},
        {"event", StarIcon}, {"play", Play},     {"ads", Tv},          {"chest", Chest},
        {"lock", Lock},      {"weapon", Sword},  {"sword", Sword},     {"bomb", Bomb},
        {"skin", Shirt},     {"link", StarIcon}, {"star", StarIcon},   {"hint", Bulb},
    };
    for (const Entry& e : table)
        if (name.find(e.word) != std::string::npos) return e.painter;
    return StarIcon;
}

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
    img->type =
        img->sprite && img->sprite->hasBorder() ? engine::Image::Type::SLICED : engine::Image::Type::SIMPLE;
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
    t->outlineWidth = bold ? std::max(2.0f, size * 0.06f) : 0;
    t->outlineColor = UIPalette::Outline();
    // Every label fits its box on every screen shape: long texts and translations shrink, never spill.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = std::min(size, SMALL * 0.6f);
    return t;
}

std::shared_ptr<engine::Sprite> UIKit::Panel(Color top, Color bottom, Color edge, float radius) {
    float s = radius * 2 + 12;
    return Make(s, s + 8, [&](VectorArt& a) {
        for (float& b : a.border) b = radius + 4;
        a.AddRoundedRect({2, 8, s - 4, s - 4}, radius, Paint::Solid(Color(0, 0, 0, 0.35f)));
        a.AddRoundedRect({2, 2, s - 4, s - 4}, radius, Paint::Linear({0, 0}, {0, s}, Stops(top, bottom)),
                         Paint::Solid(edge), 4);
    });
}

std::shared_ptr<engine::Sprite> UIKit::Pill(Style style) {
    static std::unordered_map<int, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[static_cast<int>(style)];
    if (slot) return slot;
    Color top = StyleTop(style), bottom = StyleBottom(style);
    slot = Make(132, 132, [&](VectorArt& a) {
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
        a.AddEllipse({4, 4, 152, 152},
                     Paint::Radial({60, 50}, 120, Stops(Color::Lerp(color, Color::White(), 0.35f), color)),
                     Paint::Solid(Color(1, 1, 1, 0.5f)), 4);
    });
}

std::shared_ptr<engine::Sprite> UIKit::Backdrop() {
    static std::shared_ptr<engine::Sprite> sprite = Make(64, 64, [](VectorArt& a) {
        a.AddRoundedRect({0, 0, 64, 64}, 0,
                         Paint::Linear({0, 0}, {0, 64}, Stops(UIPalette::Dusk(), UIPalette::Night())));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> UIKit::Icon(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[name];
    if (!slot) slot = Make(160, 160, PainterFor(name));
    return slot;
}

engine::Button* UIKit::MakeButton(engine::Transform* parent, const std::string& name,
                                  const std::string& label, Style style, Vec2 anchor, Vec2 pos, Vec2 size,
                                  const std::string& icon) {
    engine::RectTransform* rt = Rect(name, parent, anchor, {0.5f, 0.5f}, pos, size);
    AddImage(rt, Pill(style));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    float textLeft = 20;
    if (!icon.empty()) {
        float s = size.y * 0.72f;
        AddImage(Rect("Icon", rt, {0, 0.5f}, {0, 0.5f}, {size.y * 0.28f, 4}, {s, s}), Icon(icon));
        textLeft = size.y * 0.28f + s;
    }
    engine::Text* t = Label(rt, label, std::min(BODY + 4, size.y * 0.42f), UIPalette::Text());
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
    AddImage(Rect("Icon", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {diameter * 0.58f, diameter * 0.58f}),
             Icon(icon));
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    if (!caption.empty()) {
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
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {REFERENCE_W, REFERENCE_H});
    return rt;
}

engine::RectTransform* UIKit::ManagerCanvas(const std::string& name, engine::Transform* parent,
                                            int sortingOrder) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    go->AddComponent<ScreenCanvasFit>();
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {REFERENCE_W, REFERENCE_H});
    return rt;
}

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
    shrink->to = {0.001f, 0.001f, 1};
    shrink->duration = 0.22f;
    shrink->ease = engine::Ease::InBack;
    hideAnim->transitions.push_back(shrink);
    *show = showAnim;
    *hide = hideAnim;
}

void UIKit::SlideMotion(engine::GameObject* frame, engine::RectTransform* panel, Vec2 offset,
                        UIAnimation** show, UIAnimation** hide, float delay) {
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
    showAnim->Initialize();
    auto* hideAnim = *hide ? *hide : frame->AddComponent<UIAnimation>();
    auto* out = panel->gameObject()->AddComponent<UIAnchorPosition>();
    out->target = panel;
    out->from = home;
    out->to = home + offset;
    out->duration = 0.25f;
    out->ease = engine::Ease::InQuad;
    hideAnim->transitions.push_back(out);
    hideAnim->Initialize();
    *show = showAnim;
    *hide = hideAnim;
}

std::string UIKit::FormatAmount(long long value, const std::string& format) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    bool grouped = format.find(',') != std::string::npos;
    std::string out;
    out.reserve(digits.size() * 4 / 3 + 2);
    if (value < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}
