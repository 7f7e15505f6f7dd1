#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventKey.h"

// The minimap panel: toggles between a small and a large placement; frames the level's map camera.
class GameFrameMinimap : public engine::Behaviour {
public:
    bool miniMap_min = true;
    engine::Handle<engine::Button> btn_Minimap;
    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::RectTransform> rectMin;
    engine::Handle<engine::RectTransform> rectMax;
    float speed = 2400;
    float scale = 3;
    engine::TweenHandle tweenMove;
    engine::TweenHandle tweenScale;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void EventPlayGame(const EventKey::LoadLevel& e);
    void BtnMinimap();
};
