#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

// Swings back and forth forever and rings at each end of its swing.
class Bell : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> reng;
    engine::Vec3 startAngle, finishAngle;
    engine::TweenHandle tween;

    Bell() = default;
    Bell(const Bell& o)
        : engine::Behaviour(o), reng(o.reng), startAngle(o.startAngle), finishAngle(o.finishAngle) {}

    void DoRotateAnimation();
    void SetReng();

    void Start() override { DoRotateAnimation(); }
    void OnDisable() override { tween.Kill(false); }
};
