#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"
#include "game/level/CellDataType.h"
#include "game/level/RoomFraming.h"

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
    void LateUpdate() override;
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);
    // The parts of the screen the HUD leaves free (normalised viewport, y up): the framed rooms go,
    // centred, into the one that shows them biggest.
    void SetViewAreas(std::vector<engine::Rect> areas);
    const std::vector<engine::Rect>& ViewAreas() const { return viewAreas; }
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
    // Prepares the castle's art for the whole-castle view and every room framing, so play at those zooms
    // rasterizes nothing new (the zooms between them make theirs once, a few a frame).
    void WarmArt(const LevelGameData& levelData);
    float SizeCameraFromLevelGame(const LevelGameData& levelData) const;
    void SetUpCameraForMiniMap(const LevelGameData& levelData);
    void TargetRoom(const Room* room, std::function<void()> callback);
    void SetupBound(const LevelGameData& levelData);
    void AddMoveCamera(engine::Vec3 positionMore);
    void Zoom(float percent);

  private:
    // A framing keeps the current zoom while it is at most this much wider than the rooms need.
    static constexpr float KEEP_ZOOM_RATIO = 1.5f;
    const LevelGameData* CurrentLayout() const;
    RoomFraming::View ViewFor(double w, double h) const;
    void KeepZoomWhenItFits(engine::Vec3& centre, float& size, const RoomFraming::View& view) const;
    // The view of the last room framing (its shift follows the free area it chose).
    mutable RoomFraming::View roomView;
    float roomSize = -1;
    void Reframe();
    std::vector<engine::Rect> viewAreas{{0, 0, 1, 1}};
    std::vector<engine::Rect> framedAreas{{0, 0, 1, 1}};
    engine::Vec2 framedScreen{-1, -1};
    engine::TweenHandle viewDelay;
};
