/*
 * Builds colour and fade tweens for sprites and world text by giving Linked a getter, a setter, an
 * end value and a duration.
 */
#include "engine/render/RenderTweens.h"

#include "engine/object/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
using Tweens::Linked;
}  // namespace

// Reads the field but writes through SetColor, so whatever the setter does beyond storing also
// happens for tweened values. The lambdas capture nothing; Linked passes the target in.
TweenHandle DOColor(SpriteRenderer* r, Color to, float duration) {
    return Linked<Color>(
        r, [](SpriteRenderer* x) { return x->color; }, [](SpriteRenderer* x, Color c) { x->SetColor(c); }, to,
        duration);
}
TweenHandle DOFade(SpriteRenderer* r, float to, float duration) {
    return Linked<float>(
        r, [](SpriteRenderer* x) { return x->alpha(); }, [](SpriteRenderer* x, float a) { x->SetAlpha(a); },
        to, duration);
}
TweenHandle DOColor(TextMesh* t, Color to, float duration) {
    return Linked<Color>(
        t, [](TextMesh* x) { return x->color; }, [](TextMesh* x, Color c) { x->SetColor(c); }, to, duration);
}
TweenHandle DOFade(TextMesh* t, float to, float duration) {
    return Linked<float>(
        t, [](TextMesh* x) { return x->alpha(); }, [](TextMesh* x, float a) { x->SetAlpha(a); }, to,
        duration);
}

}  // namespace engine
