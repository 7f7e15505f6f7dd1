#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"
#include "game/play/level/CellDataType.h"
#include "game/play/level/RoomFraming.h"

namespace engine {
class Camera;
struct RenderView;
}  // namespace engine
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
    // The board's own part of the screen (normalised viewport, y up): the camera draws only there, so
    // nothing of the castle lies under the HUD, and frames into all of it.
    void SetBoardRect(engine::Rect rect);
    engine::Rect BoardRect() const { return boardRect; }
    // What the camera frames around a room, world units: its neighbours as the layout says, and every
    // unlocked room that still holds something (the hero may go there next).
    engine::Rect FramedArea(const Room* room, const LevelGameData& levelData) const;
    // The castle's rooms, world units.
    engine::Rect CastleArea() const;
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
    // What arrives late in the opening (advertisement creatives loaded meanwhile): prepared at the
    // level's framings, and in the minimap.
    void PrepareAtFramings(const std::function<void(const engine::RenderView&)>& prepare);
    float SizeCameraFromLevelGame(const LevelGameData& levelData) const;
    void SetUpCameraForMiniMap(const LevelGameData& levelData);
    void TargetRoom(const Room* room, std::function<void()> callback);
    void SetupBound(const LevelGameData& levelData);
    void AddMoveCamera(engine::Vec3 positionMore);
    void Zoom(float percent);

  private:
    const LevelGameData* CurrentLayout() const;
    // The orthographic sizes of the level's framings: the whole castle, each room, a boss's closer look.
    std::vector<float> FramingSizes(const LevelGameData& levelData) const;
    RoomFraming::View ViewFor(double w, double h) const;
    // The centre that shows the area whole and, around it, as much castle as the view holds.
    engine::Vec3 Place(engine::Rect area, float size) const;
    void ShowWholeLevel(const LevelGameData& levelData);
    void Sync();
    void Reframe();
    engine::Rect boardRect{0, 0, 1, 1};
    engine::Rect framedBoard{0, 0, 1, 1};
    engine::Vec2 framedScreen{-1, -1};
    engine::TweenHandle viewDelay;
    // The framing under way, redone for a new board shape before it ends (its callback still owed).
    engine::Handle<Room> framingRoom;
    bool framingTarget = false;
    std::function<void()> framingCallback;
};
