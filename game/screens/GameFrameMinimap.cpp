#include "game/screens/GameFrameMinimap.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/play/input/CameraMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"

void GameFrameMinimap::Awake() {
    CreateMapCamera();
    if (engine::Button* b = btn_Minimap.Get())
        b->onClick.AddListener([self = engine::Handle<GameFrameMinimap>(this)] {
            // The listener holds a handle instead of a bare pointer, so a click after this
            // component is gone does nothing.
            if (GameFrameMinimap* m = self.Get()) m->BtnMinimap();
        });
}

void GameFrameMinimap::Start() {
    if (CameraMain* main = CameraMain::Current(); main && mapCamera) main->miniMap = mapCamera;
}

void GameFrameMinimap::CreateMapCamera() {
    engine::RawImage* view = mapView.Get();
    // Templates get no camera, so only real instances create the extra object, and an existing
    // camera makes a repeated call harmless.
    if (!view || mapCamera || gameObject()->IsTemplate()) return;
    engine::GameObject* go = engine::GameObject::Create("MinimapCamera");
    go->transform()->SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->depth = -10;
    cam->orthographicSize = 12;
    cam->backgroundColor = engine::Color::FromHex("121833");
    cam->targetTexture = engine::Texture::CreateTarget(textureSize, textureSize);
    if (!cam->targetTexture)
        engine::Debug::LogWarning("[GameFrameMinimap] no render texture; the map stays empty");
    view->texture = cam->targetTexture;
    mapCamera = cam;
}

void GameFrameMinimap::OnEnable() { EventDispatcher::AddListener(this, &GameFrameMinimap::EventPlayGame); }

void GameFrameMinimap::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrameMinimap::EventPlayGame);
    // Both tweens act on the panel, so they are stopped with the component.
    tweenMove.Kill(false);
    tweenScale.Kill(false);
}

void GameFrameMinimap::EventPlayGame(const EventKey::LoadLevel& e) {
    if (!e.LevelGame) return;
    if (e.StatusLevel == StatusLoadLevel::START) {
        if (CameraMain* cam = CameraMain::Current()) {
            if (!cam->miniMap) cam->miniMap = mapCamera;
            cam->SetUpCameraForMiniMap(e.LevelGame->LevelData());
        }
        return;
    }
    if (GamePlayManager* gp = GamePlayManager::Current(); gp && gp->CurrentLevel())
        CenterOnRooms(*gp->CurrentLevel());
}

void GameFrameMinimap::CenterOnRooms(const LevelGame& level) {
    engine::Camera* cam = mapCamera.Get();
    if (!cam) return;
    bool any = false;
    engine::Vec3 lo, hi;
    for (const auto& h : level.LstRoom()) {
        const Room* room = h.Get();
        if (!room) continue;
        engine::Vec3 p = room->transform()->position();
        // The first live room seeds both corners. Starting from the origin would drag the middle
        // towards it: rooms at x 2 and 10 centre on 6, but with 0 included the result would be 5.
        // Room positions are used, not their sizes.
        lo = any ? engine::Vec3{std::min(lo.x, p.x), std::min(lo.y, p.y), 0} : p;
        hi = any ? engine::Vec3{std::max(hi.x, p.x), std::max(hi.y, p.y), 0} : p;
        any = true;
    }
    // A level with no live rooms leaves the camera where it is.
    if (any)
        cam->transform()->SetPosition({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, CameraMain::VALUE_AXIS_Z});
}

void GameFrameMinimap::BtnMinimap() {
    miniMap_min = !miniMap_min;
    // Stopping the old tweens lets a second tap turn the panel round halfway, since the new ones
    // start from its present place.
    tweenMove.Kill(false);
    tweenScale.Kill(false);
    engine::RectTransform* panel = rect.Get();
    engine::RectTransform* dest = miniMap_min ? rectMin.Get() : rectMax.Get();
    if (!panel || !dest) return;
    // The time follows the remaining distance: 1200 units at speed 2400 take 0.5 seconds. A speed
    // of 0 or less gives a duration of 0 instead of a division by zero. Both tweens share the
    // time, so move and scale end together.
    float t = speed > 0 ? engine::Vec3::Distance(panel->position(), dest->position()) / speed : 0;
    tweenMove = engine::DOMove(panel, dest->position(), t).SetEase(engine::Ease::Linear);
    // With scale 3 the large panel is 2.4 and the small one 0.8.
    float s = miniMap_min ? 0.8f : scale * 0.8f;
    tweenScale = engine::DOScale(panel, engine::Vec3{s, s, s}, t).SetEase(engine::Ease::Linear);
}
