#include "game/screens/GameFrameLayout.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameCheat.h"
#include "game/screens/GameFrameMinimap.h"
#include "game/services/BannerAdManager.h"
#include "game/ui/UIKit.h"

namespace {
// Space kept between the board and each band, in reference-canvas pixels.
constexpr float BAND_GAP = 8;

engine::Vec2 Screen() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Takes two opposite corners and sorts them, so width and height stay non-negative even for a
// mirrored rectangle. The shift is in pixels and moves the result without touching the transform.
engine::Rect Bounds(const engine::RectTransform* rt, engine::Vec2 shift = {}) {
    engine::Vec3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0 + shift.x, y0 + shift.y, x1 - x0, y1 - y0};
}

engine::Rect Union(engine::Rect a, engine::Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// A control with everything drawn around it (its caption, an advertisement badge).
engine::Rect WithChildren(const engine::RectTransform* rt, engine::Vec2 shift = {}) {
    engine::Rect r = Bounds(rt, shift);
    for (const auto* child : rt->gameObject()->GetComponentsInChildren<engine::RectTransform>())
        r = Union(r, Bounds(child, shift));
    return r;
}

// Scales about the centre: a 100 wide rectangle at x 200 with s 0.8 becomes 80 wide at x 210.
engine::Rect Scaled(engine::Rect r, float s) {
    const engine::Vec2 m = r.center();
    return {m.x - r.width * s / 2, m.y - r.height * s / 2, r.width * s, r.height * s};
}

// FNV-1a over the bytes of each value mixed in.
constexpr uint64_t FNV_BASIS = 14695981039346656037ull;
template <class T>
void Mix(uint64_t& hash, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

bool Shows(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace

bool GameFrameLayout::Overlaps(engine::Rect a, engine::Rect b) {
    // Rectangles must overlap by more than half a pixel on both axes. Candidates in FreeAreas
    // share edges with obstacles, and rounding would otherwise make some of them count as blocked.
    // If a ends at 100 and b starts at 99.7, they do not overlap.
    constexpr float eps = 0.5f;
    return a.x < b.xMax() - eps && b.x < a.xMax() - eps && a.y < b.yMax() - eps && b.y < a.yMax() - eps;
}

std::vector<GameFrameLayout::Element> GameFrameLayout::HudRects(const GameFrame& frame) {
    std::vector<Element> out;
    // Off any canvas the HUD is not on screen. The canvas may not have been drawn yet this frame (a new
    // screen size), so it is laid out first.
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = frame.transform(); t && !canvas; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->isRootCanvas()) canvas = c;
    if (!canvas) return out;
    canvas->UpdateRootLayout();
    const float k = engine::CanvasScaler::ScaleFactorFor(Screen());
    if (const engine::RectTransform* head = frame.rectHead.Get()) {
        // At rest: the show motion slides the title in from above.
        const engine::Vec2 d = (frame.headRest - head->anchoredPosition()) * k;
        out.push_back({"Title", Bounds(head, d)});
    }
    for (const auto& handle : frame.lstGFIcon) {
        const GameFrameIcon* icon = handle.Get();
        const engine::RectTransform* slot = icon ? icon->target.Get() : nullptr;
        const engine::Button* button =
            slot ? slot->gameObject()->GetComponentInChildren<engine::Button>(true) : nullptr;
        const engine::RectTransform* rt = RectOf(button);
        if (!rt) continue;
        out.push_back(
            {button->gameObject()->name, WithChildren(rt, (icon->anchoShow - slot->anchoredPosition()) * k)});
    }
    // Shown only in the overview, where they must leave the whole castle in sight too.
    if (const engine::RectTransform* rt = RectOf(frame.btn_BackPlay.Get()))
        out.push_back({"BackPlay", WithChildren(rt)});
    if (const engine::GameObject* warn = frame.iconZoomWaring.Get())
        if (const auto* rt = dynamic_cast<const engine::RectTransform*>(warn->transform()))
            out.push_back({"ZoomWarning", Bounds(rt)});
    if (const auto* map = frame.gameObject()->GetComponentInChildren<GameFrameMinimap>(true)) {
        if (const engine::RectTransform* small = map->rectMin.Get())
            out.push_back({"Minimap", Scaled(Bounds(small), 0.8f)});
    }
    if (const GameFrameCheat* cheat = frame.Cheat()) {
        const engine::Button* toggle = cheat->btn_Cheat.Get();
        if (toggle && toggle->gameObject()->activeInHierarchy())
            out.push_back({"CheatToggle", Bounds(RectOf(toggle))});
    }
    return out;
}

uint64_t GameFrameLayout::InputsKey(const GameFrame& frame, const engine::Component* camera) {
    uint64_t f = FNV_BASIS;
    const engine::Vec2 screen = Screen();
    Mix(f, screen);
    Mix(f, engine::CanvasScaler::ScaleFactorFor(screen));
    Mix(f, BannerAdManager::VisibleHeightOnCanvas());
    Mix(f, camera ? camera->GetInstanceID().Key() : 0);
    Mix(f, Shows(&frame));
    if (const engine::RectTransform* head = frame.rectHead.Get()) Mix(f, head->anchoredPosition());
    for (const auto& handle : frame.lstGFIcon) {
        const GameFrameIcon* icon = handle.Get();
        const engine::RectTransform* slot = icon ? icon->target.Get() : nullptr;
        Mix(f, slot != nullptr);
        if (!slot) continue;
        Mix(f, slot->anchoredPosition());
        Mix(f, slot->size());
    }
    Mix(f, Shows(frame.btn_BackPlay.Get()));
    Mix(f, frame.iconZoomWaring.Get() && frame.iconZoomWaring.Get()->activeInHierarchy());
    if (const GameFrameCheat* cheat = frame.Cheat()) Mix(f, Shows(cheat->btn_Cheat.Get()));
    return f;
}

engine::Rect GameFrameLayout::BannerRect() {
    const engine::Vec2 s = Screen();
    // The reserved height is the minimum, so the strip keeps its place with no banner up and grows
    // for a taller one.
    const float height = std::max(UIKit::BANNER_HEIGHT, BannerAdManager::VisibleHeightOnCanvas());
    return {0, 0, s.x, height * engine::CanvasScaler::ScaleFactorFor(s)};
}

engine::Rect GameFrameLayout::BoardRect(const std::vector<Element>& hud, engine::Rect banner,
                                        engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
    const float gap = BAND_GAP * engine::CanvasScaler::ScaleFactorFor(screen);
    float top = screen.y, bottom = std::max(0.0f, banner.yMax());
    for (const Element& e : hud) {
        if (e.rect.center().y > screen.y / 2)
            top = std::min(top, e.rect.y - gap);
        else
            bottom = std::max(bottom, e.rect.yMax() + gap);
    }
    if (top - bottom < screen.y * 0.1f) return {0, 0, 1, 1};
    return {0, bottom / screen.y, 1, (top - bottom) / screen.y};
}
