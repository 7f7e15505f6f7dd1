#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/data/EventKey.h"

class LevelGame;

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
    // The picture of the map and the camera that draws the board into it.
    engine::Handle<engine::RawImage> mapView;
    engine::Handle<engine::Camera> mapCamera;
    int textureSize = 256;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void EventPlayGame(const EventKey::LoadLevel& e);
    void BtnMinimap();
    void CreateMapCamera();
    // The map camera looks at the middle of the level's rooms.
    void CenterOnRooms(const LevelGame& level);
};
