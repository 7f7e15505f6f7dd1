/*
 * Builds tweens that animate a transform's position, rotation or scale and hands them to the
 * TweenManager. Moves and plain scales go through Linked, rotations through a tween type that
 * settles its end angle when it starts, and punch and shake through a 0 to 1 Float whose callback
 * computes the offset. Setters check a Handle before writing, because the transform can be
 * destroyed while the tween is still held.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {
using Tweens::Linked;

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

class RotateTween : public ValueTween<float> {
  public:
    RotateMode mode = RotateMode::Fast;

  protected:
    void Capture() override {
        // The goal is saved first because the base Capture overwrites endValue when the tween is
        // relative.
        float goal = endValue;
        ValueTween<float>::Capture();
        // Fast turns the short way: from 350 to 10 the delta is 20, so the tween runs up to 370
        // instead of back through 180. LocalAxisAdd from 30 by 90 ends at 120. FastBeyond360 keeps
        // the endValue left by the base Capture.
        if (mode == RotateMode::Fast)
            endValue = startValue + Mathf::DeltaAngle(startValue, goal);
        else if (mode == RotateMode::LocalAxisAdd)
            endValue = startValue + by;
    }
};

// Only z is interpolated; x and y take their values from euler as soon as the first value is
// applied.
TweenHandle Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode, bool local) {
    Handle<Transform> h(t);
    auto tw = std::make_unique<RotateTween>();
    tw->mode = mode;
    tw->getter = [h, local]() { return h ? (local ? h->localEulerAngles().z : h->eulerAngles().z) : 0.0f; };
    tw->setter = [h, local, euler](const float& z) {
        if (!h) return;
        if (local)
            h->SetLocalEulerAngles({euler.x, euler.y, z});
        else
            h->SetEulerAngles({euler.x, euler.y, z});
    };
    tw->endValue = euler.z;
    // Capture adds this to the start angle for LocalAxisAdd and for relative tweens.
    tw->by = euler.z;
    tw->duration = duration;
    return TweenManager::Add(std::move(tw)).SetTarget(t);
}
}  // namespace

// The start position is read when the tween starts, after its delay, not at this call. Snapping
// rounds only the written value; the interpolation keeps its unrounded endpoints.
TweenHandle DOMove(Transform* t, Vec3 to, float duration, bool snapping) {
    return Linked<Vec3>(
        t, [](Transform* x) { return x->position(); },
        [snapping](Transform* x, Vec3 v) { x->SetPosition(snapping ? Snap(v) : v); }, to, duration);
}
TweenHandle DOMoveX(Transform* t, float to, float duration) {
    return Linked<float>(
        t, [](Transform* x) { return x->position().x; },
        [](Transform* x, float v) {
            // The position is reread on each update and only x is replaced, so a y tween on the
            // same transform can run alongside.
            auto p = x->position();
            p.x = v;
            x->SetPosition(p);
        },
        to, duration);
}
TweenHandle DOMoveY(Transform* t, float to, float duration) {
    return Linked<float>(
        t, [](Transform* x) { return x->position().y; },
        [](Transform* x, float v) {
            auto p = x->position();
            p.y = v;
            x->SetPosition(p);
        },
        to, duration);
}
TweenHandle DOLocalMove(Transform* t, Vec3 to, float duration, bool snapping) {
    return Linked<Vec3>(
        t, [](Transform* x) { return x->localPosition(); },
        [snapping](Transform* x, Vec3 v) { x->SetLocalPosition(snapping ? Snap(v) : v); }, to, duration);
}
TweenHandle DOLocalMoveX(Transform* t, float to, float duration) {
    return Linked<float>(
        t, [](Transform* x) { return x->localPosition().x; },
        [](Transform* x, float v) {
            auto p = x->localPosition();
            p.x = v;
            x->SetLocalPosition(p);
        },
        to, duration);
}
TweenHandle DOLocalMoveY(Transform* t, float to, float duration) {
    return Linked<float>(
        t, [](Transform* x) { return x->localPosition().y; },
        [](Transform* x, float v) {
            auto p = x->localPosition();
            p.y = v;
            x->SetLocalPosition(p);
        },
        to, duration);
}
TweenHandle DOScale(Transform* t, Vec3 to, float duration) {
    return Linked<Vec3>(
        t, [](Transform* x) { return x->localScale(); }, [](Transform* x, Vec3 v) { x->SetLocalScale(v); },
        to, duration);
}
TweenHandle DOScale(Transform* t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }
TweenHandle DORotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    return Rotate(t, euler, duration, mode, false);
}
TweenHandle DOLocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
    return Rotate(t, euler, duration, mode, true);
}

TweenHandle DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    Handle<Transform> h(t);
    // The base scale is taken at this call, not when the tween starts, so a scale set during a
    // delay is overwritten.
    Vec3 base = t ? t->localScale() : Vec3::One();
    return Tweens::Float(0, 1, duration,
                         [h, base, punch, vibrato, elasticity](float p) {
                             if (!h) return;
                             float decay = 1 - p;
                             // vibrato counts half waves, at least one. With vibrato 10, p = 0.05
                             // gives a wave of 1 and a decay of 0.95, so the scale is base + 0.95
                             // * punch; p = 0.15 gives -0.85 times elasticity. At p = 1 the decay
                             // is 0, which brings the scale back to base.
                             float wave = std::sin(p * Mathf::PI * static_cast<float>(std::max(1, vibrato)));
                             float amount = wave * decay * (p < 0.1f ? 1.0f : elasticity);
                             h->SetLocalScale(base + punch * amount);
                         })
        .SetEase(Ease::Linear)
        .SetTarget(t);
}

TweenHandle DOShakePosition(Transform* t, float duration, float strength, int vibrato) {
    Handle<Transform> h(t);
    Vec3 base = t ? t->localPosition() : Vec3::Zero();
    // Held by pointer because the lambda cannot change its own captures and std::function may copy
    // it. The -1 makes step 0 count as new.
    auto lastStep = std::make_shared<int>(-1);
    return Tweens::Float(0, 1, duration,
                         [h, base, strength, vibrato, lastStep](float p) {
                             if (!h) return;
                             // With vibrato 10, p = 0.34 falls in step 3. A new offset is drawn
                             // only when the step changes, so the shake does not speed up with the
                             // frame rate.
                             int step = static_cast<int>(p * static_cast<float>(vibrato));
                             // Without this the last random offset would remain after the shake.
                             if (p >= 1) {
                                 h->SetLocalPosition(base);
                                 return;
                             }
                             if (step == *lastStep) return;
                             *lastStep = step;
                             float s = strength * (1 - p);
                             h->SetLocalPosition(base + Vec3{Random::Range(-s, s), Random::Range(-s, s), 0});
                         })
        .SetEase(Ease::Linear)
        .SetTarget(t);
}

}  // namespace engine
