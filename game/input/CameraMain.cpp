#include "game/input/CameraMain.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "game/actors/HeroMain.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/input/CameraController2D.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelGame.h"
#include "game/level/Room.h"
#include "game/level/RoomDirectionSupport.h"

namespace {
constexpr float W = RoomDirectionSupport::WIDTH_CELL;
constexpr float H = RoomDirectionSupport::HIGH_CELL;

bool In(const std::vector<CellDataType>& list, const CellData* cell) {
    return cell && std::find(list.begin(), list.end(), cell->type) != list.end();
}
bool Is(const CellData* cell, CellDataType type) { return cell && cell->type == type; }
}  // namespace

CameraMain::CameraMain(const CameraMain& other)
    : Singleton<CameraMain>(other),
      mainCamera(other.mainCamera),
      miniMap(other.miniMap),
      controller(other.controller),
      speedMove(other.speedMove),
      speedSize(other.speedSize),
      lstAmountOne(other.lstAmountOne),
      lstBL_BR(other.lstBL_BR),
      lstTL_TR(other.lstTL_TR),
      lstTL_BL(other.lstTL_BL),
      lstTR_BR(other.lstTR_BR) {}

CameraMain* CameraMain::Current() { return HasInstance() ? Instance() : nullptr; }

engine::Camera* CameraMain::Cam() const {
    if (engine::Camera* c = mainCamera.Get()) return c;
    return gameObject()->GetComponent<engine::Camera>();
}

void CameraMain::OnAwake() {
    if (CameraController2D* c = controller.Get()) c->SetEnabled(false);
}

void CameraMain::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::AddListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
}

void CameraMain::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::RemoveListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
    tween.Kill(false);
    viewDelay.Kill(false);
}

void CameraMain::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt) {
    if (!evt.room) return;
    evt.room->TurnOnLight();
    UpdateCameraByRoom(evt.room, nullptr);
}

const LevelGameData* CameraMain::CurrentLayout() const {
    GamePlayManager* manager = GamePlayManager::Current();
    LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    return level ? &level->LevelData() : nullptr;
}

void CameraMain::OnZoom(const EventKey::EventZoom& evt) {
    CameraController2D* c = controller.Get();
    if (evt.Zoom) {
        if (const LevelGameData* layout = CurrentLayout()) SetupBound(*layout);
        if (c) c->SetEnabled(true);
        return;
    }
    if (c) c->SetEnabled(false);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero && hero->Room()) UpdateCameraByRoom(hero->Room(), nullptr);
}

float CameraMain::GetOrthogSizeByWH(float w, float h, float aspect) {
    return 0.5f * (h > 0 && w / h > aspect ? w / aspect : h);
}

float CameraMain::Aspect() const {
    const engine::Camera* cam = Cam();
    return cam ? cam->aspect() : 1080.0f / 1920.0f;
}

void CameraMain::GetInfoCameraByRoom(const Room* room, const LevelGameData& d, engine::Vec3& positionCenter,
                                     float& sizeOrthog) const {
    int left = 0, right = 0, up = 0, down = 0, own = 1;
    const int x = room->IndexRoom().x, y = room->IndexRoom().y;
    auto at = [&d](int cx, int cy) { return d.GetCellDataByXY(cx, cy); };
    if (room->Type() == RoomType::NORMAL) {
        auto count = [this](const CellData* c, const std::vector<CellDataType>& two) {
            return In(two, c) ? 2 : In(lstAmountOne, c) ? 1 : 0;
        };
        up = count(at(x, y - 1), lstBL_BR);
        down = count(at(x, y + 1), lstTL_TR);
        right = count(at(x + 1, y), lstTL_BL);
        left = count(at(x - 1, y), lstTR_BR);
        if (Is(at(x + 1, y - 1), CellDataType::BIG_BL)) right = up = 2;
        if (Is(at(x + 1, y + 1), CellDataType::BIG_TL)) right = down = 2;
        if (Is(at(x - 1, y - 1), CellDataType::BIG_BR)) left = up = 2;
        if (Is(at(x - 1, y + 1), CellDataType::BIG_TR)) left = down = 2;
    } else if (room->Type() == RoomType::BIG) {
        own = 2;
        auto count = [](const CellData* first, const CellData* second, const std::vector<CellDataType>& two) {
            return !first ? 0 : (In(two, first) || In(two, second)) ? 2 : 1;
        };
        up = count(at(x - 1, y - 2), at(x, y - 2), lstBL_BR);
        down = count(at(x - 1, y + 1), at(x, y + 1), lstTL_TR);
        right = count(at(x + 1, y - 1), at(x + 1, y), lstTL_BL);
        left = count(at(x - 2, y - 1), at(x - 2, y), lstTR_BR);
    }
    const engine::Vec3 p = room->transform()->position();
    positionCenter = engine::Vec3(p.x + static_cast<float>(right - left) * 0.5f * W,
                                  p.y + static_cast<float>(up - down) * 0.5f * H, VALUE_AXIS_Z);
    const float w = static_cast<float>(left + own + right) * W + 1;
    const float h = static_cast<float>(down + own + up) * H + 1;
    sizeOrthog = GetOrthogSizeByWH(w, h, Aspect());
}

void CameraMain::UpdateCameraByRoom(const Room* room, std::function<void()> callback) {
    const LevelGameData* layout = CurrentLayout();
    if (!room || !layout) {
        if (callback) callback();
        return;
    }
    engine::Vec3 centre;
    float size = 0;
    GetInfoCameraByRoom(room, *layout, centre, size);
    const Vector2Int index = room->IndexRoom();
    if (index.y == layout->AmountRow() - 1) {
        LevelGame* level = GamePlayManager::Current()->CurrentLevel();
        if (level &&
            level->GetRoomByIndexCell({index.x, index.y - (room->Type() == RoomType::BIG ? 2 : 1)})) {
            centre.y += H;
        }
    }
    UpdateCameraBySize(centre, size, std::move(callback));
}

void CameraMain::UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter,
                                    std::function<void()> callback) {
    engine::Camera* cam = Cam();
    positionCenter.z = VALUE_AXIS_Z;
    tween.Kill(false);
    if (!cam) {
        if (callback) callback();
        return;
    }
    engine::Handle<CameraMain> self(this);
    auto move = [self, positionCenter, callback]() {
        CameraMain* main = self.Get();
        engine::Camera* c = main ? main->Cam() : nullptr;
        if (!c) return;
        const float d = engine::Vec3::Distance(c->transform()->position(), positionCenter) / main->speedMove;
        if (d <= 0) {
            c->transform()->SetPosition(positionCenter);
            if (callback) callback();
            return;
        }
        main->tween = engine::DOMove(c->transform(), positionCenter, d);
        main->tween.SetEase(engine::Ease::Linear).OnComplete(callback);
    };
    const float duration = std::abs(cam->orthographicSize - sizeOrthogAfter) / speedSize;
    if (duration <= 0) return move();
    engine::Handle<engine::Camera> camHandle(cam);
    tween = engine::Tweens::Float(cam->orthographicSize, sizeOrthogAfter, duration, [camHandle](float v) {
        if (engine::Camera* c = camHandle.Get()) c->orthographicSize = v;
    });
    tween.SetEase(engine::Ease::Linear).SetTarget(this).OnComplete(move);
}

float CameraMain::SizeCameraFromLevelGame(const LevelGameData& d) const {
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    return GetOrthogSizeByWH(w, h, Aspect());
}

void CameraMain::ViewAllLevel(const Room* roomTarget, const LevelGameData& levelData,
                              std::function<void()> callback) {
    if (engine::Camera* cam = Cam()) {
        cam->transform()->SetPosition(engine::Vec3(0, 0, VALUE_AXIS_Z));
        cam->orthographicSize = SizeCameraFromLevelGame(levelData);
    }
    tween.Kill(false);
    viewDelay.Kill(false);
    engine::Handle<Room> target(const_cast<Room*>(roomTarget));
    viewDelay = engine::Tweens::DelayedCall(
        2.0f,
        [self = engine::Handle<CameraMain>(this), target, callback]() {
            if (CameraMain* main = self.Get()) main->UpdateCameraByRoom(target.Get(), callback);
        },
        true);
    viewDelay.SetTarget(this);
}

void CameraMain::SetUpCameraForMiniMap(const LevelGameData& d) {
    engine::Camera* map = miniMap.Get();
    if (!map) return;
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    map->orthographicSize = 0.5f * (w / h > 1 ? w : h);
}

void CameraMain::TargetRoom(const Room* room, std::function<void()> callback) {
    if (!room) {
        if (callback) callback();
        return;
    }
    const float size = GetOrthogSizeByWH(room->WidthRoom() * 1.2f, room->HightRoom() * 1.2f, Aspect());
    UpdateCameraBySize(room->transform()->position(), size, std::move(callback));
}

void CameraMain::SetupBound(const LevelGameData& d) {
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    const float s = GetOrthogSizeByWH(w, h, Aspect());
    const float top = std::max(h / 2, s), right = std::max(w / 2, s * Aspect());
    if (CameraController2D* c = controller.Get()) {
        c->SetBoundaries(top, -top, -right, right);
        c->maxSize = std::max(c->minSize, s);
    }
}

void CameraMain::AddMoveCamera(engine::Vec3 positionMore) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    if (!c || !cam) return;
    const engine::Vec3 p = cam->transform()->position();
    c->MoveCameraInstantlyToPosition({p.x - positionMore.x, p.y - positionMore.y});
}

void CameraMain::Zoom(float percent) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    if (c && cam) c->Zoom(cam->orthographicSize * percent, 0, engine::Ease::InOutQuad);
}
