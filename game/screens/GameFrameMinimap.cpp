#include "game/screens/GameFrameMinimap.h"

#include "engine/tween/Shortcuts.h"
#include "game/core/EventDispatcher.h"
#include "game/input/CameraMain.h"
#include "game/level/LevelGame.h"

void GameFrameMinimap::Awake() {
    if (engine::Button* b = btn_Minimap.Get())
        b->onClick.AddListener([self = engine::Handle<GameFrameMinimap>(this)] {
            if (GameFrameMinimap* m = self.Get()) m->BtnMinimap();
        });
}

void GameFrameMinimap::OnEnable() { EventDispatcher::AddListener(this, &GameFrameMinimap::EventPlayGame); }

void GameFrameMinimap::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrameMinimap::EventPlayGame);
    tweenMove.Kill(false);
    tweenScale.Kill(false);
}

void GameFrameMinimap::EventPlayGame(const EventKey::LoadLevel& e) {
    if (e.StatusLevel != StatusLoadLevel::START || !e.LevelGame) return;
    if (CameraMain* cam = CameraMain::Current()) cam->SetUpCameraForMiniMap(e.LevelGame->LevelData());
}

void GameFrameMinimap::BtnMinimap() {
    miniMap_min = !miniMap_min;
    tweenMove.Kill(false);
    tweenScale.Kill(false);
    engine::RectTransform* panel = rect.Get();
    engine::RectTransform* dest = miniMap_min ? rectMin.Get() : rectMax.Get();
    if (!panel || !dest) return;
    float t = speed > 0 ? engine::Vec3::Distance(panel->position(), dest->position()) / speed : 0;
    tweenMove = engine::DOMove(panel, dest->position(), t).SetEase(engine::Ease::Linear);
    float s = miniMap_min ? 0.8f : scale * 0.8f;
    tweenScale = engine::DOScale(panel, engine::Vec3{s, s, s}, t).SetEase(engine::Ease::Linear);
}
