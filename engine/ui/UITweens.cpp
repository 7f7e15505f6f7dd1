/*
 * Builds tweens from a getter, a setter, an end value and a duration, which go to Linked together
 * with the target. The functions differ only in the property they read and write.
 */
#include "engine/ui/UITweens.h"

#include <cmath>

#include "engine/object/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
using Tweens::Linked;
}  // namespace

TweenHandle DOAnchorPos(RectTransform* t, Vec2 to, float duration, bool snapping) {
    return Linked<Vec2>(
        t, [](RectTransform* r) { return r->anchoredPosition(); },
        [snapping](RectTransform* r, Vec2 v) {
            // Rounding touches only the written value, so the position moves in whole units while
            // the tweened value stays fractional.
            r->SetAnchoredPosition(snapping ? Vec2{std::round(v.x), std::round(v.y)} : v);
        },
        to, duration);
}

TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration) {
    return Linked<float>(
        t, [](RectTransform* r) { return r->anchoredPosition().x; },
        [](RectTransform* r, float v) {
            // y is read again at each write, so a y tween or another vertical move can run at the
            // same time without being undone.
            r->SetAnchoredPosition({v, r->anchoredPosition().y});
        },
        to, duration);
}

TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration) {
    return Linked<float>(
        t, [](RectTransform* r) { return r->anchoredPosition().y; },
        [](RectTransform* r, float v) {
            // Keeps the current x in the same way, which lets this run beside DOAnchorPosX.
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        },
        to, duration);
}

TweenHandle DOSizeDelta(RectTransform* t, Vec2 to, float duration) {
    return Linked<Vec2>(
        t, [](RectTransform* r) { return r->sizeDelta(); },
        [](RectTransform* r, Vec2 v) { r->SetSizeDelta(v); }, to, duration);
}

TweenHandle DOColor(Graphic* g, Color to, float duration) {
    return Linked<Color>(
        g, [](Graphic* x) { return x->color; }, [](Graphic* x, Color c) { x->SetColor(c); }, to, duration);
}

TweenHandle DOFade(Graphic* g, float to, float duration) {
    return Linked<float>(
        g, [](Graphic* x) { return x->alpha(); }, [](Graphic* x, float a) { x->SetAlpha(a); }, to, duration);
}

// A group's alpha is multiplied into the graphics of its subtree during the UI walk, so one tween
// fades them together and leaves their own colors untouched.
TweenHandle DOFade(CanvasGroup* g, float to, float duration) {
    return Linked<float>(
        g, [](CanvasGroup* x) { return x->alpha; }, [](CanvasGroup* x, float a) { x->SetAlpha(a); }, to,
        duration);
}

TweenHandle DOFillAmount(Image* img, float to, float duration) {
    return Linked<float>(
        img, [](Image* x) { return x->fillAmount(); }, [](Image* x, float v) { x->SetFillAmount(v); }, to,
        duration);
}

}  // namespace engine
