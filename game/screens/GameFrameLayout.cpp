/*
 * Measures the in-level HUD in screen pixels and works out which rectangles are left for the
 * board. HudRects gives each element's place at rest, even while its slide-in is still running,
 * and BannerRect gives the strip at the bottom. FreeAreas takes both, tries the rectangles that
 * their edges can form, and returns the unobstructed ones as fractions of the screen. Element
 * names matter here, because "Title" is handled differently from the rest.
 */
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
#include "game/screens/ui/UIKit.h"
#include "game/services/BannerAdManager.h"

namespace {
// The caption under a side control.
constexpr float CAPTION_HEIGHT = 50;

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

// Scales about the centre: a 100 wide rectangle at x 200 with s 0.8 becomes 80 wide at x 210.
engine::Rect Scaled(engine::Rect r, float s) {
    const engine::Vec2 m = r.center();
    return {m.x - r.width * s / 2, m.y - r.height * s / 2, r.width * s, r.height * s};
}

engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

bool Blocked(engine::Rect r, const std::vector<engine::Rect>& obstacles) {
    for (const engine::Rect& o : obstacles)
        if (GameFrameLayout::Overlaps(r, o)) return true;
    return false;
}

// Shared edges count as inside, so a rectangle is inside an equal one; FreeAreas relies on this to
// drop duplicates.
bool Inside(engine::Rect in, engine::Rect out) {
    return in.x >= out.x && in.y >= out.y && in.xMax() <= out.xMax() && in.yMax() <= out.yMax();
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
    // Climbs past nested canvases until it meets a root canvas.
    for (engine::Transform* t = frame.transform(); t && !canvas; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->isRootCanvas()) canvas = c;
    if (!canvas) return out;
    canvas->UpdateRootLayout();
    // Anchored positions are in canvas units while the corners are in pixels, so every offset
    // below is multiplied by k.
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
        // The slot is what slides, and its button moves with it. Adding the distance still left to
        // anchoShow gives the resting place at any point of the motion.
        engine::Rect r = Bounds(rt, (icon->anchoShow - slot->anchoredPosition()) * k);
        // Lowering y and growing the height by the same amount extends the rectangle downwards
        // only. With k 2, a button at y 300 and 120 high becomes y 200 and 220 high, and its top
        // stays at 420.
        r.y -= CAPTION_HEIGHT * k;
        r.height += CAPTION_HEIGHT * k;
        out.push_back({button->gameObject()->name, r});
    }
    if (const auto* map = frame.gameObject()->GetComponentInChildren<GameFrameMinimap>(true)) {
        // The panel is measured at its small placement whatever its present state. The 0.8 matches
        // the scale BtnMinimap gives the small panel, so the two must change together.
        if (const engine::RectTransform* small = map->rectMin.Get())
            out.push_back({"Minimap", Scaled(Bounds(small), 0.8f)});
    }
    if (const auto* cheat = frame.gameObject()->GetComponentInChildren<GameFrameCheat>(true)) {
        const engine::Button* toggle = cheat->btn_Cheat.Get();
        if (toggle && toggle->gameObject()->activeInHierarchy())
            out.push_back({"CheatToggle", Bounds(RectOf(toggle))});
    }
    return out;
}

engine::Rect GameFrameLayout::BannerRect() {
    const engine::Vec2 s = Screen();
    // The reserved height is the minimum, so the strip keeps its place with no banner up and grows
    // for a taller one.
    const float height = std::max(UIKit::BANNER_HEIGHT, BannerAdManager::VisibleHeightOnCanvas());
    return {0, 0, s.x, height * engine::CanvasScaler::ScaleFactorFor(s)};
}

// Every rectangle whose sides lie on the container's or an obstacle's edges and that touches no
// obstacle; those inside a bigger one are dropped.
std::vector<engine::Rect> GameFrameLayout::FreeAreas(const std::vector<Element>& hud, engine::Rect banner,
                                                     engine::Vec2 screen) {
    // The title lowers the ceiling across the whole width instead of acting as an obstacle, so no
    // free area reaches up beside it.
    float top = screen.y;
    std::vector<engine::Rect> obstacles;
    for (const Element& e : hud) {
        if (e.name == "Title")
            top = std::min(top, e.rect.y);
        else
            obstacles.push_back(e.rect);
    }
    const float bottom = banner.yMax();
    std::vector<float> xs{0, screen.x}, ys{bottom, top};
    // Edges are clamped to the usable region, so an obstacle partly outside it cannot produce a
    // candidate that leaves it.
    for (const engine::Rect& o : obstacles) {
        xs.insert(xs.end(), {std::clamp(o.x, 0.0f, screen.x), std::clamp(o.xMax(), 0.0f, screen.x)});
        ys.insert(ys.end(), {std::clamp(o.y, bottom, top), std::clamp(o.yMax(), bottom, top)});
    }
    // On a 1000 by 2000 screen with bottom 100, top 1800 and one obstacle at x 800, y 900, 200 by
    // 200, three areas remain: 800 by 1700 on the left, 1000 by 800 below and 1000 by 700 above.
    // The first is returned as 0, 0.05, 0.8, 0.85. The work grows with the fourth power of the
    // edge count, which suits a handful of controls.
    std::vector<engine::Rect> found;
    for (float x0 : xs)
        for (float x1 : xs)
            for (float y0 : ys)
                for (float y1 : ys) {
                    const engine::Rect r{x0, y0, x1 - x0, y1 - y0};
                    // The size test also rejects pairs taken in reverse order, whose width or
                    // height is negative or zero.
                    if (r.width >= 1 && r.height >= 1 && !Blocked(r, obstacles)) found.push_back(r);
                }
    // With the biggest first, a rectangle that contains another is already in the maximal list
    // when the smaller one is tested.
    std::sort(found.begin(), found.end(),
              [](engine::Rect a, engine::Rect b) { return a.width * a.height > b.width * b.height; });
    std::vector<engine::Rect> maximal;
    for (const engine::Rect& r : found) {
        bool covered = false;
        for (const engine::Rect& m : maximal) covered = covered || Inside(r, m);
        if (!covered) maximal.push_back(r);
    }
    for (engine::Rect& r : maximal)
        r = {r.x / screen.x, r.y / screen.y, r.width / screen.x, r.height / screen.y};
    // With no room found the board gets the whole viewport, so callers can rely on at least one
    // entry. This follows the division because its values are already fractions.
    if (maximal.empty()) maximal.push_back({0, 0, 1, 1});
    return maximal;
}
