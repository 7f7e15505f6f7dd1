/*
 * Chooses where the main camera stands and how much it shows, from the level's cell layout and the
 * free screen areas. A room request passes through GetInfoCameraByRoom and ViewFor to get a centre
 * and size, KeepZoomWhenItFits may hold the present zoom, and UpdateCameraBySize then animates the
 * size first and the position second. The whole-level view is set at once and hands over to room
 * framing after a delay. In zoom mode the enabled CameraController2D limits the camera instead, so
 * the two must not drive it together.
 */
#include "game/input/CameraMain.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/actors/HeroMain.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/input/CameraController2D.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelGame.h"
#include "game/level/Room.h"
#include "game/level/RoomDirectionSupport.h"
#include "game/level/RoomFraming.h"

namespace {
constexpr float W = RoomDirectionSupport::WIDTH_CELL;
constexpr float H = RoomDirectionSupport::HIGH_CELL;
}  // namespace

// Only the references and tuning values are copied. Tweens, view areas and the record of the last
// framing start from their defaults, so a copy frames afresh.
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

// Checks for an instance first, so callers get null when there is none.
CameraMain* CameraMain::Current() { return HasInstance() ? Instance() : nullptr; }

engine::Camera* CameraMain::Cam() const {
    if (engine::Camera* c = mainCamera.Get()) return c;
    return gameObject()->GetComponent<engine::Camera>();
}

void CameraMain::OnAwake() {
    // An enabled controller would clamp the camera in its own LateUpdate and disturb room framing,
    // so it stays off until OnZoom turns it on.
    if (CameraController2D* c = controller.Get()) c->SetEnabled(false);
}

void CameraMain::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::AddListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
}

void CameraMain::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::RemoveListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
    // Both handles are stopped, since either the running animation or the pending delayed call
    // could still move the camera after disabling.
    tween.Kill(false);
    viewDelay.Kill(false);
}

void CameraMain::SetViewAreas(std::vector<engine::Rect> areas) {
    // ViewFor needs at least one area to choose from, so an empty list becomes the whole screen.
    if (areas.empty()) areas.push_back({0, 0, 1, 1});
    viewAreas = std::move(areas);
}

// A new screen shape (a resized window) or a new HUD layout frames the board again.
void CameraMain::LateUpdate() {
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    if (screen == framedScreen && viewAreas == framedAreas) return;
    // The recorded screen starts at -1, so the first pass only stores the current state. The
    // opening view is left to the calls that show the level or a room.
    const bool first = framedScreen.x < 0;
    framedScreen = screen;
    framedAreas = viewAreas;
    if (first) return;
    Reframe();
}

void CameraMain::Reframe() {
    const LevelGameData* layout = CurrentLayout();
    if (!layout) return;
    CameraController2D* c = controller.Get();
    // In zoom mode only the limits are renewed; the player's position and zoom stay, apart from
    // what the controller then clamps.
    if (c && c->enabled()) {
        SetupBound(*layout);
        return;
    }
    HeroMain* hero = GamePlayManager::CurrentHero();
    // While the delay runs the whole level is still on show, so that view is recomputed in place
    // and the pending move to the room keeps its timing.
    if (viewDelay.IsActive()) {
        if (engine::Camera* cam = Cam()) {
            const RoomFraming::Area a = RoomFraming::Level(layout->AmountCol(), layout->AmountRow());
            const RoomFraming::View v = ViewFor(a.width, a.height);
            cam->transform()->SetPosition(engine::Vec3(static_cast<float>(v.shiftX * v.size),
                                                       static_cast<float>(v.shiftY * v.size), VALUE_AXIS_Z));
            cam->orthographicSize = static_cast<float>(v.size);
        }
        return;
    }
    if (hero && hero->Room() && !tween.IsActive()) UpdateCameraByRoom(hero->Room(), nullptr);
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
        // The limits are set before the controller is enabled, so its first clamp already uses
        // this level's size.
        if (const LevelGameData* layout = CurrentLayout()) SetupBound(*layout);
        if (c) c->SetEnabled(true);
        return;
    }
    // The controller goes off before the room framing starts, otherwise it would clamp the camera
    // during the animation.
    if (c) c->SetEnabled(false);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero && hero->Room()) UpdateCameraByRoom(hero->Room(), nullptr);
}

float CameraMain::GetOrthogSizeByWH(float w, float h, float aspect) {
    return static_cast<float>(RoomFraming::OrthoSize(w, h, aspect));
}

float CameraMain::Aspect() const {
    const engine::Camera* cam = Cam();
    // Without a camera a portrait ratio of 0.5625 stands in, which keeps the framing arithmetic
    // usable.
    return cam ? cam->aspect() : 1080.0f / 1920.0f;
}

// The free area that shows the rooms biggest; among those nearly as big (within 10 %), the one
// nearest the middle of the screen across.
RoomFraming::View CameraMain::ViewFor(double w, double h) const {
    std::vector<RoomFraming::View> views;
    double smallest = 0;
    for (const engine::Rect& area : viewAreas) {
        views.push_back(RoomFraming::Fit(w, h, Aspect(), area));
        if (smallest <= 0 || views.back().size < smallest) smallest = views.back().size;
    }
    RoomFraming::View best;
    for (const RoomFraming::View& v : views) {
        // A smaller size shows the rooms bigger. With sizes 10, 10.8 and 12 the cut is 11, so 12
        // drops out and the other two compete on their horizontal shift.
        if (v.size > smallest * 1.1) continue;
        // The small tolerance lets the earlier area win a tie, so rounding noise cannot flip the
        // choice.
        if (best.size <= 0 || std::abs(v.shiftX) < std::abs(best.shiftX) - 1e-6) best = v;
    }
    return best;
}

void CameraMain::GetInfoCameraByRoom(const Room* room, const LevelGameData& d, engine::Vec3& positionCenter,
                                     float& sizeOrthog) const {
    // The starting value frames one cell plus one unit in each direction, without offset. It
    // stands for room types other than NORMAL and BIG, which are shown without regard to their
    // neighbours.
    RoomFraming::Area a{0, 0, W + 1, H + 1};
    if (room->Type() == RoomType::NORMAL || room->Type() == RoomType::BIG) {
        auto cellAt = [&d](int cx, int cy) -> std::optional<CellDataType> {
            // A position without cell data is passed on as an empty optional, so Frame can ask
            // about cells beyond the layout.
            const CellData* c = d.GetCellDataByXY(cx, cy);
            return c ? std::optional<CellDataType>(c->type) : std::nullopt;
        };
        const RoomFraming::Cells cells{lstAmountOne, lstBL_BR, lstTL_TR, lstTL_BL, lstTR_BR};
        a = RoomFraming::Frame(cellAt, room->IndexRoom().x, room->IndexRoom().y,
                               room->Type() == RoomType::BIG, cells);
    }
    const RoomFraming::View v = ViewFor(a.width, a.height);
    // Stored even though the method is const: UpdateCameraByRoom reads it straight after this call
    // to correct the centre for a held zoom.
    roomView = v;
    const engine::Vec3 p = room->transform()->position();
    // Shifts are measured in units of the orthographic size, so a shift of 0.1 at size 8 moves the
    // centre 0.8 world units.
    positionCenter = engine::Vec3(static_cast<float>(p.x + a.offsetX + v.shiftX * v.size),
                                  static_cast<float>(p.y + a.offsetY + v.shiftY * v.size), VALUE_AXIS_Z);
    sizeOrthog = static_cast<float>(v.size);
}

void CameraMain::UpdateCameraByRoom(const Room* room, std::function<void()> callback) {
    const LevelGameData* layout = CurrentLayout();
    if (!room || !layout) {
        // The callback still runs when nothing can be framed, so a sequence waiting for the camera
        // goes on.
        if (callback) callback();
        return;
    }
    engine::Vec3 centre;
    float size = 0;
    GetInfoCameraByRoom(room, *layout, centre, size);
    KeepZoomWhenItFits(centre, size, roomView);
    // Recorded after the zoom may have been held, so it is the size really aimed for and the next
    // room can recognise it.
    roomSize = size;
    UpdateCameraBySize(centre, size, std::move(callback));
}

void CameraMain::UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter,
                                    std::function<void()> callback) {
    engine::Camera* cam = Cam();
    positionCenter.z = VALUE_AXIS_Z;
    // An earlier animation is stopped before a new one starts, or both would write to the same
    // camera.
    tween.Kill(false);
    if (!cam) {
        if (callback) callback();
        return;
    }
    // The move may start after the size tween has finished, by which time this object can be gone,
    // so it is reached through a handle.
    engine::Handle<CameraMain> self(this);
    auto move = [self, positionCenter, callback]() {
        CameraMain* main = self.Get();
        engine::Camera* c = main ? main->Cam() : nullptr;
        if (!c) return;
        // The time follows the distance: at the default speed of 20, a pan of 10 units takes half
        // a second.
        const float d = engine::Vec3::Distance(c->transform()->position(), positionCenter) / main->speedMove;
        if (d <= 0) {
            c->transform()->SetPosition(positionCenter);
            if (callback) callback();
            return;
        }
        // The pan takes over the handle that held the size tween, so one Kill stops whichever
        // phase is running.
        main->tween = engine::DOMove(c->transform(), positionCenter, d);
        main->tween.SetEase(engine::Ease::InOutQuad).OnComplete(callback);
    };
    const float duration = std::abs(cam->orthographicSize - sizeOrthogAfter) / speedSize;
    // With the size already right there is nothing to animate first, and the pan starts at once.
    if (duration <= 0) return move();
    engine::Handle<engine::Camera> camHandle(cam);
    tween = engine::Tweens::Float(cam->orthographicSize, sizeOrthogAfter, duration, [camHandle](float v) {
        if (engine::Camera* c = camHandle.Get()) c->orthographicSize = v;
    });
    tween.SetEase(engine::Ease::InOutQuad).SetTarget(this).OnComplete(move);
}

// The zoom holds while the framed rooms still fit and do not shrink too far: a move to a room with fewer
// neighbours pans instead of zooming in and out again.
void CameraMain::KeepZoomWhenItFits(engine::Vec3& centre, float& size, const RoomFraming::View& view) const {
    const engine::Camera* cam = Cam();
    if (!cam || size <= 0) return;
    const float current = cam->orthographicSize;
    // Only a zoom a room framing chose holds: after the whole-castle view the camera closes in.
    if (std::abs(current - roomSize) > 1e-3f) return;
    // If the rooms need 6, a current size from 6 to 9 is held. At 5 they would not fit, and at 10
    // they would look too small.
    if (current < size - 1e-4f || current > size * KEEP_ZOOM_RATIO) return;
    // The centre already contains shift times the needed size; this adds the rest for the held
    // one. Shift 0.1, needed 6 and held 8 turn 0.6 into 0.8.
    centre.x += static_cast<float>(view.shiftX) * (current - size);
    centre.y += static_cast<float>(view.shiftY) * (current - size);
    size = current;
}

float CameraMain::SizeCameraFromLevelGame(const LevelGameData& d) const {
    const RoomFraming::Area a = RoomFraming::Level(d.AmountCol(), d.AmountRow());
    return static_cast<float>(ViewFor(a.width, a.height).size);
}

void CameraMain::WarmArt(const LevelGameData& levelData) {
    engine::Camera* cam = Cam();
    const GamePlayManager* play = GamePlayManager::Current();
    const LevelGame* level = play ? play->CurrentLevel() : nullptr;
    if (!cam || !level) return;
    std::vector<float> sizes{SizeCameraFromLevelGame(levelData)};
    // GetInfoCameraByRoom overwrites roomView for each room measured, so the real value is saved
    // here and put back after the loop.
    const RoomFraming::View keptView = roomView;
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        if (!room) continue;
        engine::Vec3 centre;
        float size = 0;
        GetInfoCameraByRoom(room, levelData, centre, size);
        if (size > 0) sizes.push_back(size);
    }
    roomView = keptView;
    // Framings a few percent apart share their rasters (steps of a sixth of an octave).
    std::sort(sizes.begin(), sizes.end());
    const auto t0 = std::chrono::steady_clock::now();
    int passes = 0;
    float last = 0;
    for (float size : sizes) {
        // Compared with the last size warmed, not the last one seen, so small steps cannot add up
        // to a large gap: of 8, 8.2 and 8.5, only 8.2 is skipped.
        if (last > 0 && size < last * 1.05f) continue;
        engine::WorldRenderer::Warm(*cam, size);
        last = size;
        ++passes;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    engine::Debug::Log("[CameraMain] art prepared for " + std::to_string(passes) + " zooms in " +
                       std::to_string(static_cast<int>(ms)) + " ms");
}

void CameraMain::ViewAllLevel(const Room* roomTarget, const LevelGameData& levelData,
                              std::function<void()> callback) {
    if (engine::Camera* cam = Cam()) {
        const RoomFraming::Area a = RoomFraming::Level(levelData.AmountCol(), levelData.AmountRow());
        const RoomFraming::View v = ViewFor(a.width, a.height);
        // No room position is added, so the level is taken as centred on the world origin.
        cam->transform()->SetPosition(engine::Vec3(static_cast<float>(v.shiftX * v.size),
                                                   static_cast<float>(v.shiftY * v.size), VALUE_AXIS_Z));
        cam->orthographicSize = static_cast<float>(v.size);
    }
    tween.Kill(false);
    viewDelay.Kill(false);
    // The room may disappear during the delay. UpdateCameraByRoom then receives null and only runs
    // the callback.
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
    // Half the longer side is used, so a level of 30 by 20 units gives 15 and fits a square map
    // view.
    map->orthographicSize = 0.5f * (w / h > 1 ? w : h);
}

void CameraMain::TargetRoom(const Room* room, std::function<void()> callback) {
    if (!room) {
        if (callback) callback();
        return;
    }
    // The factor 1.2 leaves a margin around the room. roomSize is not updated, so this close-up
    // does not count as a room framing whose zoom may be held.
    const RoomFraming::View v = ViewFor(room->WidthRoom() * 1.2f, room->HightRoom() * 1.2f);
    const engine::Vec3 p = room->transform()->position();
    UpdateCameraBySize(engine::Vec3(static_cast<float>(p.x + v.shiftX * v.size),
                                    static_cast<float>(p.y + v.shiftY * v.size), VALUE_AXIS_Z),
                       static_cast<float>(v.size), std::move(callback));
}

void CameraMain::SetupBound(const LevelGameData& d) {
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    const float s = GetOrthogSizeByWH(w, h, Aspect());
    // The bounds grow to at least the view at size s, so zooming fully out never exceeds them. For
    // w = h = 10, aspect 0.5 and s = 10, top is 10 and right is 5.
    const float top = std::max(h / 2, s), right = std::max(w / 2, s * Aspect());
    if (CameraController2D* c = controller.Get()) {
        c->SetBoundaries(top, -top, -right, right);
        // The maximum never falls below the minimum, as the std::clamp in the controller's Zoom
        // requires.
        c->maxSize = std::max(c->minSize, s);
    }
}

void CameraMain::AddMoveCamera(engine::Vec3 positionMore) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    if (!c || !cam) return;
    const engine::Vec3 p = cam->transform()->position();
    // Subtracting moves the camera against the given offset, so the scene appears to move along
    // with it. The controller clamps the result.
    c->MoveCameraInstantlyToPosition({p.x - positionMore.x, p.y - positionMore.y});
}

void CameraMain::Zoom(float percent) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    // The argument is a fraction of the current size: 0.1 at size 10 asks for 11. Zero duration
    // applies it at once, so the ease has no effect.
    if (c && cam) c->Zoom(cam->orthographicSize * percent, 0, engine::Ease::InOutQuad);
}
