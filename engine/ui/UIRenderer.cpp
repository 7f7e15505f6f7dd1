/*
 * Draws the canvases in sorting order and offers the same hierarchy walk to other callers through
 * ForEachGraphic(). Walk() goes depth first, parents before children, carrying alpha, clip and
 * touch flags down by value, so siblings do not affect each other. Layout() fits root canvases to
 * the screen and is separate from Render(), so it has to run first for a new screen size to show
 * in that frame.
 */
#include "engine/ui/UIRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct WalkState {
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool interactable = true;
    bool blocks = true;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give a zero size instead of a negative one: 0..100 against
    // 150..200 has width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // All four corners count because a rotated rectangle can have its extremes at any of them.
    for (const Vec3& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

template <class F>
void Walk(Transform* t, const Canvas* owner, WalkState st, int& depth, F& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    Mask* mask = nullptr;
    bool drawn = false;
    // This pass reads the whole object before anything is visited, so a CanvasGroup affects
    // graphics that come before it in the component list.
    for (const auto& c : go->AllComponents()) {
        Component* comp = c.get();
        const uint16_t kind = comp->kindBits();
        if (!(kind & (UI_CANVAS | UI_CANVAS_GROUP | UI_MASK | UI_GRAPHIC))) continue;
        if (comp->IsPendingDestroy() || !comp->enabled()) continue;
        // An enabled overriding canvas gets its own pass, so its subtree is left out here. A
        // disabled one was skipped above, and its graphics are drawn with the owner.
        if (auto* cv = KindCast<Canvas>(comp); cv && cv != owner && cv->overrideSorting) return;
        if (auto* g = KindCast<CanvasGroup>(comp)) {
            st.alpha *= g->alpha;
            st.interactable = st.interactable && g->interactable;
            st.blocks = st.blocks && g->blocksRaycasts;
        }
        if (auto* m = KindCast<Mask>(comp)) mask = m;
        drawn = drawn || (kind & UI_GRAPHIC);
    }
    auto* rt = KindCast<RectTransform>(t);
    // Parents sync before their children, which then lay out against a settled rectangle.
    if (rt) rt->Sync();
    // The mask's clip goes to the children only; graphics on the mask's own object keep the outer
    // clip.
    WalkState inner = st;
    if (mask && rt) {
        Rect b = ScreenBounds(*rt);
        inner.clip = st.clipped ? Intersect(st.clip, b) : b;
        inner.clipped = true;
    }
    for (size_t i = 0; drawn && i < go->AllComponents().size(); ++i) {
        auto* g = KindCast<Graphic>(go->AllComponents()[i].get());
        if (!g || g->IsPendingDestroy() || !g->enabled()) continue;
        // Graphics of a hidden mask are still visited and take a depth, but carry a false drawn
        // flag that RenderCanvas() checks.
        UIRenderer::Visit v{g,
                            st.alpha,
                            st.clipped,
                            st.clip,
                            st.interactable,
                            st.blocks,
                            !(mask && !mask->showMaskGraphic),
                            depth++};
        visit(v);
    }
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), owner, inner, depth, visit);
}

WalkState Inherited(const Canvas& canvas) {
    WalkState st;
    // The search starts at the parent because Walk() counts the canvas's own group; starting at
    // the canvas would apply its alpha twice.
    for (Transform* p = canvas.transform()->parent(); p; p = p->parent()) {
        if (auto* g = p->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled()) {
            st.alpha *= g->alpha;
            st.interactable = st.interactable && g->interactable;
            st.blocks = st.blocks && g->blocksRaycasts;
        }
    }
    return st;
}

bool Drawable(const Canvas* c) {
    // Other nested canvases are drawn within an ancestor's walk and would appear twice if listed.
    return c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas());
}

std::vector<Canvas*>& Sorted() {
    static std::vector<Canvas*> v;
    return v;
}

template <class F>
void WalkCanvas(Canvas& canvas, F& visit) {
    int depth = 0;
    if (!canvas.isActiveAndEnabled()) return;
    Walk(canvas.transform(), &canvas, Inherited(canvas), depth, visit);
}
}  // namespace

void UIRenderer::Layout() {
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled()) c->UpdateRootLayout();
}

void UIRenderer::ForEachGraphic(Canvas& canvas, const Visitor& visit) { WalkCanvas(canvas, visit); }

void UIRenderer::RenderCanvas(Canvas& canvas) {
    SpriteBatch& batch = Graphics::batch();
    UIDrawContext ctx;
    // This flips y: on a screen 1920 high, world y 1900 becomes pixel row 20.
    ctx.worldToPixel = {1, 0, 0, -1, 0, static_cast<float>(Screen::height())};
    ctx.canvasScale = canvas.scaleFactor();
    bool clipping = false;
    Rect current;
    auto draw = [&](const Visit& v) {
        if (!v.drawn) return;
        if (v.clipped != clipping || (v.clipped && !(v.clip == current))) {
            if (v.clipped) {
                // SDL rectangles start at the top left, which is yMax while y points up.
                Vec2 tl = Screen::ToPixel({v.clip.x, v.clip.yMax()});
                SDL_Rect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                           static_cast<int>(std::ceil(v.clip.width)),
                           static_cast<int>(std::ceil(v.clip.height))};
                batch.SetClip(&r);
            } else {
                batch.SetClip(nullptr);
            }
            clipping = v.clipped;
            current = v.clip;
        }
        ctx.alpha = v.alpha;
        v.graphic->DrawUI(ctx);
    };
    WalkCanvas(canvas, draw);
    // The next canvas starts out assuming that no clip is set.
    if (clipping) batch.SetClip(nullptr);
}

void UIRenderer::Render() {
    auto& list = Sorted();
    list.clear();
    for (Canvas* c : Canvas::All())
        if (Drawable(c)) list.push_back(c);
    std::sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        int oa = a->sortingPriority(), ob = b->sortingPriority();
        if (oa != ob) return oa < ob;
        // Equal priorities need a fixed tie-break, since std::sort is not stable and the canvas
        // list changes order on removal.
        return a->GetInstanceID().Key() < b->GetInstanceID().Key();
    });
    for (Canvas* c : list) RenderCanvas(*c);
    Graphics::batch().Flush();
}

bool UIRenderer::InteractableInParents(const Transform* t) {
    // The object's own group counts too, and a null transform gives true.
    for (; t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    return true;
}

}  // namespace engine
