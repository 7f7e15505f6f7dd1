#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"
#include "game/level/CellDataType.h"

namespace engine {
class Camera;
}
class CameraController2D;
class LevelGameData;
class Room;

// Frames the hero's room with its neighbours, shows the whole castle at level start, closes in on a
// boss room, and hands the camera to the controller in zoom mode.
class CameraMain : public Singleton<CameraMain> {
  public:
    static constexpr float VALUE_AXIS_Z = -10;

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> miniMap;
    engine::Handle<CameraController2D> controller;
    float speedMove = 20;
    float speedSize = 20;
    engine::TweenHandle tween;
    std::vector<CellDataType> lstAmountOne{CellDataType::NORMAL, CellDataType::INACTIVE, CellDataType::NONE};
    std::vector<CellDataType> lstBL_BR{CellDataType::BIG_BL, CellDataType::BIG_BR};
    std::vector<CellDataType> lstTL_TR{CellDataType::BIG_TL, CellDataType::BIG_TR};
    std::vector<CellDataType> lstTL_BL{CellDataType::BIG_TL, CellDataType::BIG_BL};
    std::vector<CellDataType> lstTR_BR{CellDataType::BIG_TR, CellDataType::BIG_BR};

    CameraMain() = default;
    CameraMain(const CameraMain& other);

    static CameraMain* Current();
    engine::Camera* Cam() const;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);
    void OnZoom(const EventKey::EventZoom& evt);

    // 0.5 x (w / aspect when w / h > aspect, else h).
    static float GetOrthogSizeByWH(float w, float h, float aspect);
    float Aspect() const;
    void GetInfoCameraByRoom(const Room* room, const LevelGameData& levelData, engine::Vec3& positionCenter,
                             float& sizeOrthog) const;
    void UpdateCameraByRoom(const Room* room, std::function<void()> callback);
    void UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter,
                            std::function<void()> callback);
    void ViewAllLevel(const Room* roomTarget, const LevelGameData& levelData, std::function<void()> callback);
    float SizeCameraFromLevelGame(const LevelGameData& levelData) const;
    void SetUpCameraForMiniMap(const LevelGameData& levelData);
    void TargetRoom(const Room* room, std::function<void()> callback);
    void SetupBound(const LevelGameData& levelData);
    void AddMoveCamera(engine::Vec3 positionMore);
    void Zoom(float percent);

  private:
    const LevelGameData* CurrentLayout() const;
    engine::TweenHandle viewDelay;
};
