#include "engine/render/RenderTweens.h"

#include "engine/object/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
template <class V, class T, class G, class S>
TweenHandle Linked(T* target, G getter, S setter, V to, float duration) {
    Handle<T> h(target);
    auto tw = Tweens::To<V>([h, getter]() -> V { return h ? getter(h.Get()) : V{}; },
                            [h, setter](const V& v) {
                                if (h) setter(h.Get(), v);
                            },
                            to, duration);
    return tw.SetTarget(target);
}
}  // namespace

TweenHandle DOColor(SpriteRenderer* r, Color to, float duration) {
    return Linked<Color>(r, [](SpriteRenderer* x) { return x->color; },
                         [](SpriteRenderer* x, Color c) { x->SetColor(c); }, to, duration);
}
TweenHandle DOFade(SpriteRenderer* r, float to, float duration) {
    return Linked<float>(r, [](SpriteRenderer* x) { return x->alpha(); },
                         [](SpriteRenderer* x, float a) { x->SetAlpha(a); }, to, duration);
}
TweenHandle DOColor(TextMesh* t, Color to, float duration) {
    return Linked<Color>(t, [](TextMesh* x) { return x->color; }, [](TextMesh* x, Color c) { x->SetColor(c); }, to,
                         duration);
}
TweenHandle DOFade(TextMesh* t, float to, float duration) {
    return Linked<float>(t, [](TextMesh* x) { return x->alpha(); }, [](TextMesh* x, float a) { x->SetAlpha(a); }, to,
                         duration);
}

}  // namespace engine
