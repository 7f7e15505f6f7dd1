/*
 * Runs the burst as one routine on fixed steps. The lines' second points move outwards, a short
 * wait follows, and then colour tweens fade the lines. OnDisable ends the tweens and clears the
 * running flag.
 */
#include "game/presentation/effects/EffectBoom.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

void EffectBoom::Start() { StartRoutine(Run()); }

void EffectBoom::OnDisable() {
    for (auto& t : colorTweens) t.Kill(false);
    isRunning = false;
}

engine::Routine EffectBoom::Run() {
    isRunning = true;
    const float step = engine::Time::fixedDeltaTime();
    LineStrip* first = _lineRenderers[0].Get();
    // The first line's height is used for all four end points; x starts at 1.
    engine::Vec3 a(1, first && first->positionCount() > 1 ? first->GetPosition(1).y : 0, 0);
    float i = 0;
    co_await engine::FixedStep{};
    while (true) {
        // At a step of 0.02 the end moves 0.8 at a time, so it goes from 1 to the limit of 7 in
        // eight steps and rests there for the remainder of the second.
        a.x = engine::Mathf::Clamp(a.x + step * 40, 0.0f, 7.0f);
        for (auto& h : _lineRenderers)
            if (LineStrip* l = h.Get(); l && l->positionCount() > 1) l->SetPosition(1, a);
        i += step;
        if (i >= 1) break;
        co_await engine::FixedStep{};
    }
    float value = 1;
    co_await engine::Seconds{0.2f};
    i = 0;
    co_await engine::FixedStep{};
    while (true) {
        value -= step * 20;
        engine::Color to = engine::Color::White().WithAlpha(engine::Mathf::Clamp01(value));
        for (size_t k = 0; k < 4; ++k) {
            engine::Handle<LineStrip> line = _lineRenderers[k];
            if (!line) continue;
            // The previous step's tween is ended first, so two never write the same line's
            // colours.
            colorTweens[k].Kill(false);
            colorTweens[k] = engine::Tweens::To<engine::Color>([] { return engine::Color::White(); },
                                                               [line](const engine::Color& c) {
                                                                   if (LineStrip* l = line.Get())
                                                                       l->startColor = l->endColor = c;
                                                               },
                                                               to, 1.0f);
            colorTweens[k].SetTarget(line.Get());
        }
        i += step;
        if (i >= 1) break;
        co_await engine::FixedStep{};
    }
    // Tweens from the last step can still be running here; the flag covers the routine only.
    isRunning = false;
}
