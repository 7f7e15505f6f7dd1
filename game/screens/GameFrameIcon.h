#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// A side control of the HUD that slides in when a level is ready and snaps out while one is built.
class GameFrameIcon : public engine::Behaviour {
  public:
    engine::Handle<engine::RectTransform> target;
    engine::Vec2 anchoShow;
    engine::Vec2 anchoHide;
    float duration = 0.5f;
    engine::TweenHandle tween;

    void Awake() override;
    void OnDisable() override { tween.Kill(false); }
    void Show(bool show);
};
