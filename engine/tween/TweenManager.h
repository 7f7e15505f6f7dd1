#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {

// Owns every running tween. Kills during the update are deferred to its end; tweens created during
// the update start on the next frame.
class TweenManager {
  public:
    static TweenHandle Add(std::unique_ptr<Tween> tween);
    static Tween* Resolve(uint32_t index, uint32_t generation);
    // Takes a tween out of the manager (a sequence adopts it).
    static std::unique_ptr<Tween> Detach(const TweenHandle& h);

    static void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween whose target is obj.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
    static void Reset();

  private:
    friend class Tween;
    static void NotifyKilled(Tween* t);
};

template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline int LerpValue<int>(const int& a, const int& b, float t) {
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
template <>
inline Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
class ValueTween : public Tween {
  public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{}, endValue{}, by{};

  protected:
    void Capture() override {
        startValue = getter ? getter() : T{};
        if (relative) endValue = startValue + by;
    }
    void ApplyEased(float e) override {
        if (setter) setter(LerpValue(startValue, endValue, e));
    }
    void OnIncrement() override {
        T change = endValue - startValue;
        startValue = endValue;
        endValue = endValue + change;
    }
};

// Tween factories: a tween from a start to an end value over a duration, through a setter.
namespace Tweens {
template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
    auto t = std::make_unique<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = endValue;
    t->by = endValue;
    t->duration = duration;
    return TweenManager::Add(std::move(t));
}
// A value read and written through an object: the tween does nothing once the object is gone and is
// linked to it, so it dies with it.
template <class V, class T, class G, class S>
TweenHandle Linked(T* target, G getter, S setter, V to, float duration) {
    Handle<T> h(target);
    auto tw = To<V>([h, getter]() -> V { return h ? getter(h.Get()) : V{}; },
                    [h, setter](const V& v) {
                        if (h) setter(h.Get(), v);
                    },
                    to, duration);
    return tw.SetTarget(target);
}
// A float from one value to another, reported to fn every update.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> fn);
// Calls fn after the given seconds (scaled time unless realTime).
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);
}  // namespace Tweens

}  // namespace engine
