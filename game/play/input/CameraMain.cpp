/*
 * Turns a room or the whole castle into a camera position and orthographic size, then gets there
 * by tween or by jump. A room framing runs from FramedArea through ViewFor and Place to
 * UpdateCameraBySize, which animates size first and position second on one shared tween handle.
 * LateUpdate compares the screen size and board rect with the last ones framed, and Reframe
 * repeats the current view when either changes. Zoom mode hands the camera to the controller after
 * its limits are set. The remaining code prepares art ahead of play at the sizes these same
 * framings compute.
 */
#include "game/play/input/CameraMain.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/TemplateHooks.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/HeroArrow.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroNotifySpawner.h"
#include "game/play/actors/PlayArt.h"
#include "game/play/actors/RandomSkin.h"
#include "game/play/actors/RandomWeapon.h"
#include "game/play/input/CameraController2D.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/play/level/Room.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/play/level/RoomFraming.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/HeroRig.h"

namespace {
// Cell size in world units. The +1 added to widths and heights below leaves half a unit of margin
// on each side.
constexpr float W = RoomDirectionSupport::WIDTH_CELL;
constexpr float H = RoomDirectionSupport::HIGH_CELL;
}  // namespace

// Copies the configuration only. Tweens, board rect and the framing under way keep their defaults,
// so a copy starts with no animation running and no callback owed.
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

// The assigned camera wins over one on the same object. The result can still be null, so callers
// check it.
engine::Camera* CameraMain::Cam() const {
    if (engine::Camera* c = mainCamera.Get()) return c;
    return gameObject()->GetComponent<engine::Camera>();
}

void CameraMain::OnAwake() {
    // The controller and the framing tweens both drive the same camera, so the controller stays
    // off until OnZoom enables it.
    if (CameraController2D* c = controller.Get()) c->SetEnabled(false);
}

void CameraMain::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::AddListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
}

void CameraMain::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventHeroChangeRoom>(this, &CameraMain::OnHeroChangeRoom);
    EventDispatcher::RemoveListener<EventKey::EventZoom>(this, &CameraMain::OnZoom);
    // Both handles are stopped: tween moves the camera now, viewDelay would start a framing later.
    tween.Kill(false);
    viewDelay.Kill(false);
}

void CameraMain::SetBoardRect(engine::Rect rect) {
    // A rect without area falls back to the full viewport, so the camera is never given an empty
    // region to draw in.
    if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, 1, 1};
    boardRect = rect;
    Sync();
}

void CameraMain::LateUpdate() { Sync(); }

// A new screen shape (a resized window) or a new board rect frames the board again.
void CameraMain::Sync() {
    // Applied before the comparison below, because Reframe fits to the camera's aspect and needs
    // the new rect in place.
    if (engine::Camera* cam = Cam(); cam && !(cam->rect == boardRect)) cam->rect = boardRect;
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    // framedScreen starts at -1 by -1, which no real screen matches, so the first call gets past
    // this test.
    if (screen == framedScreen && boardRect == framedBoard) return;
    framedScreen = screen;
    framedBoard = boardRect;
    Reframe();
}

// Chooses what to repeat by precedence: zoom mode, the opening view of the whole castle, a framing
// still moving, and last the settled view of the hero's room.
void CameraMain::Reframe() {
    const LevelGameData* layout = CurrentLayout();
    if (!layout) return;
    CameraController2D* c = controller.Get();
    if (c && c->enabled()) {
        SetupBound(*layout);
        ShowWholeLevel(*layout);
        return;
    }
    // Only the still picture needs refitting here. The delayed call computes its room framing when
    // it fires, from the shape of that moment.
    if (viewDelay.IsActive()) return ShowWholeLevel(*layout);
    // A framing under way aimed at the old shape: aim it again, its callback still to come.
    if (tween.IsActive()) {
        Room* room = framingRoom.Get();
        // With the room gone there is nothing to aim at again, so the tween in flight is left to
        // run.
        if (!room) return;
        // Both calls below store the callback in framingCallback again, so another reshape during
        // the same move still finds it.
        std::function<void()> callback = framingCallback;
        if (framingTarget) return TargetRoom(room, std::move(callback));
        return UpdateCameraByRoom(room, std::move(callback));
    }
    HeroMain* hero = GamePlayManager::CurrentHero();
    // The opening showcase moves the camera by itself.
    if (hero && hero->Room() && hero->STTHero() != HeroMain::Status::HELLO)
        UpdateCameraByRoom(hero->Room(), nullptr);
}

void CameraMain::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt) {
    if (!evt.room) return;
    evt.room->TurnOnLight();
    UpdateCameraByRoom(evt.room, nullptr);
}

// Looked up at each use and not stored, so it follows a change of level. Gives nullptr when there
// is no manager or no level.
const LevelGameData* CameraMain::CurrentLayout() const {
    GamePlayManager* manager = GamePlayManager::Current();
    LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    return level ? &level->LevelData() : nullptr;
}

void CameraMain::OnZoom(const EventKey::EventZoom& evt) {
    CameraController2D* c = controller.Get();
    if (evt.Zoom) {
        // Must come before the jump to the whole castle, or a running framing would go on writing
        // its own size and position over it.
        tween.Kill(false);
        if (const LevelGameData* layout = CurrentLayout()) {
            SetupBound(*layout);
            // The overview opens on the whole castle; pinches and drags look closer from there.
            ShowWholeLevel(*layout);
        }
        // Enabled last, once SetupBound has given the controller its limits.
        if (c) c->SetEnabled(true);
        return;
    }
    // Switched off before the framing starts, so the controller does not compete with the tween
    // back to the hero's room.
    if (c) c->SetEnabled(false);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero && hero->Room()) UpdateCameraByRoom(hero->Room(), nullptr);
}

float CameraMain::GetOrthogSizeByWH(float w, float h, float aspect) {
    return static_cast<float>(RoomFraming::OrthoSize(w, h, aspect));
}

float CameraMain::Aspect() const {
    const engine::Camera* cam = Cam();
    // Without a camera a portrait ratio of 0.5625 stands in, so the size calculations still get a
    // positive aspect.
    return cam ? cam->aspect() : 1080.0f / 1920.0f;
}

// The camera draws into the board rect only, so a fit to its aspect is a fit to the board.
RoomFraming::View CameraMain::ViewFor(double w, double h) const { return RoomFraming::Fit(w, h, Aspect()); }

// The castle is centred on the world origin: a width of 30 gives x from -15 to 15. Without a
// layout the rect is empty.
engine::Rect CameraMain::CastleArea() const {
    const LevelGameData* d = CurrentLayout();
    if (!d) return {};
    const RoomFraming::Area a = RoomFraming::Level(d->AmountCol(), d->AmountRow());
    return {static_cast<float>(-a.width / 2), static_cast<float>(-a.height / 2), static_cast<float>(a.width),
            static_cast<float>(a.height)};
}

// Builds the area in two steps: the room with the neighbours RoomFraming::Frame picks from the
// layout, then a union with each other unlocked, active room that still holds a character.
engine::Rect CameraMain::FramedArea(const Room* room, const LevelGameData& d) const {
    // Rooms that are neither NORMAL nor BIG keep this area: one cell with its margin, centred on
    // the room.
    RoomFraming::Area a{0, 0, W + 1, H + 1};
    if (room->Type() == RoomType::NORMAL || room->Type() == RoomType::BIG) {
        // A coordinate without a cell becomes nullopt, which Frame can tell apart from a cell
        // whose type is NONE.
        auto cellAt = [&d](int cx, int cy) -> std::optional<CellDataType> {
            const CellData* c = d.GetCellDataByXY(cx, cy);
            return c ? std::optional<CellDataType>(c->type) : std::nullopt;
        };
        const RoomFraming::Cells cells{lstAmountOne, lstBL_BR, lstTL_TR, lstTL_BL, lstTR_BR};
        a = RoomFraming::Frame(cellAt, room->IndexRoom().x, room->IndexRoom().y,
                               room->Type() == RoomType::BIG, cells);
    }
    const engine::Vec3 p = room->transform()->position();
    // From centre and offset to edges: a room at x 10 with offset 2 and width 8 covers 8 to 16.
    double x0 = p.x + a.offsetX - a.width / 2, x1 = x0 + a.width;
    double y0 = p.y + a.offsetY - a.height / 2, y1 = y0 + a.height;
    const GamePlayManager* manager = GamePlayManager::Current();
    const LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    if (level) {
        for (const auto& handle : level->LstRoom()) {
            const Room* other = handle.Get();
            if (!other || other == room || !other->IsUnLock() || !other->gameObject()->activeInHierarchy())
                continue;
            bool holds = false;
            // Only handles that still resolve count, so a room whose characters are all gone does
            // not widen the view.
            for (const auto& ch : other->LstCharBase()) holds = holds || ch.Get();
            if (!holds) continue;
            const engine::Vec3 q = other->transform()->position();
            // Half the room plus the same half unit of margin. A room centred at 20 with hw 6
            // pushes x1 to at least 26 and moves x0 only if it was above 14.
            const double hw = other->WidthRoom() / 2 + 0.5, hh = other->HightRoom() / 2 + 0.5;
            x0 = std::min(x0, q.x - hw);
            x1 = std::max(x1, q.x + hw);
            y0 = std::min(y0, q.y - hh);
            y1 = std::max(y1, q.y + hh);
        }
    }
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
}

// On each axis: the area whole, and the view filled with castle where the castle is longer than the
// view (a room on the bottom row sits at the bottom of the board, with the rooms above it in sight).
engine::Vec3 CameraMain::Place(engine::Rect area, float size) const {
    const engine::Rect castle = CastleArea();
    // Works out one axis of the centre. Area 0 to 10, castle -20 to 12 and view 16: the middle 5
    // is first limited to -12..4, giving 4, and 4 lies within lo 2 and hi 8. The view then shows
    // -4 to 12, ending exactly at the castle's edge.
    auto axis = [](double a0, double a1, double c0, double c1, double view) {
        // Centres between lo and hi keep the whole area in view: lo just reaches its far edge, hi
        // its near one.
        const double lo = a1 - view / 2, hi = a0 + view / 2;
        // The area is longer than the view, so no centre shows it whole and its middle has to do.
        // Leaving here also matters because std::clamp is undefined when its bounds are reversed.
        if (lo > hi) return (a0 + a1) / 2;
        double want = (a0 + a1) / 2;
        // A castle no longer than the view is centred. This also keeps the bounds in the other
        // branch in order.
        if (c1 - c0 <= view)
            want = (c0 + c1) / 2;
        else
            want = std::clamp(want, c0 + view / 2, c1 - view / 2);
        // The area has the last word: if it reaches past the castle's edge, it is still shown
        // whole.
        return std::clamp(want, lo, hi);
    };
    // Orthographic size is half the view's height: size 10 at aspect 0.5 gives a view 20 high and
    // 10 wide.
    const double h = 2.0 * size, w = h * Aspect();
    return engine::Vec3(static_cast<float>(axis(area.x, area.xMax(), castle.x, castle.xMax(), w)),
                        static_cast<float>(axis(area.y, area.yMax(), castle.y, castle.yMax(), h)),
                        VALUE_AXIS_Z);
}

// The size is found first, because Place needs it to know how much castle fits around the area.
void CameraMain::GetInfoCameraByRoom(const Room* room, const LevelGameData& d, engine::Vec3& positionCenter,
                                     float& sizeOrthog) const {
    const engine::Rect area = FramedArea(room, d);
    sizeOrthog = static_cast<float>(ViewFor(area.width, area.height).size);
    positionCenter = Place(area, sizeOrthog);
}

// The framing follows from the room, the unlocked rooms and the board alone, never from the framing
// before it: a resumed level frames as the same moment did in play.
void CameraMain::UpdateCameraByRoom(const Room* room, std::function<void()> callback) {
    const LevelGameData* layout = CurrentLayout();
    if (!room || !layout) {
        // Runs the callback even with nothing to frame, so a sequence waiting on it goes on.
        if (callback) callback();
        return;
    }
    engine::Vec3 centre;
    float size = 0;
    GetInfoCameraByRoom(room, *layout, centre, size);
    // Remembered so that Reframe can aim again at the same room in the same way. The callback is
    // copied here before it is moved into the call below.
    framingRoom = const_cast<Room*>(room);
    framingTarget = false;
    framingCallback = callback;
    UpdateCameraBySize(centre, size, std::move(callback));
}

// Runs in two stages, size and then position, with the callback after the second. Size 12 to 16 at
// speedSize 20 takes 0.2 s, then 10 units at speedMove 20 take 0.5 s. A stage with nothing to
// cover is skipped, so the callback may run before this method returns.
void CameraMain::UpdateCameraBySize(engine::Vec3 positionCenter, float sizeOrthogAfter,
                                    std::function<void()> callback) {
    engine::Camera* cam = Cam();
    // Whatever depth the caller passes is replaced, so the camera stays on its own plane.
    positionCenter.z = VALUE_AXIS_Z;
    tween.Kill(false);
    if (!cam) {
        if (callback) callback();
        return;
    }
    // Handles stand in for raw pointers because the component or the camera may be destroyed
    // before a stage ends.
    engine::Handle<CameraMain> self(this);
    auto move = [self, positionCenter, callback]() {
        CameraMain* main = self.Get();
        engine::Camera* c = main ? main->Cam() : nullptr;
        if (!c) return;
        // Measured when the second stage begins, so the duration fits the distance that is really
        // left.
        const float d = engine::Vec3::Distance(c->transform()->position(), positionCenter) / main->speedMove;
        if (d <= 0) {
            c->transform()->SetPosition(positionCenter);
            if (callback) callback();
            return;
        }
        // The second stage takes over the same handle, so Kill and IsActive work on whichever
        // stage is running.
        main->tween = engine::DOMove(c->transform(), positionCenter, d);
        main->tween.SetEase(engine::Ease::InOutQuad).OnComplete(callback);
    };
    const float duration = std::abs(cam->orthographicSize - sizeOrthogAfter) / speedSize;
    if (duration <= 0) return move();
    engine::Handle<engine::Camera> camHandle(cam);
    tween = engine::Tweens::Float(cam->orthographicSize, sizeOrthogAfter, duration, [camHandle](float v) {
        if (engine::Camera* c = camHandle.Get()) c->orthographicSize = v;
    });
    tween.SetEase(engine::Ease::InOutQuad).SetTarget(this).OnComplete(move);
}

// Uses the same calculation as ShowWholeLevel, so art prepared at this size matches the
// whole-castle view.
float CameraMain::SizeCameraFromLevelGame(const LevelGameData& d) const {
    const RoomFraming::Area a = RoomFraming::Level(d.AmountCol(), d.AmountRow());
    return static_cast<float>(ViewFor(a.width, a.height).size);
}

namespace {
// The hero's notice rises over the coins and gems it takes (AddItemOnBag) with their icon, at the size a
// notice from the pool (unscaled parents) draws it in this view.
void PrepareNoticeIcons(const engine::RenderView& view) {
    const GamePlayManager* play = GamePlayManager::Current();
    const HeroMain* hero = play ? play->Hero() : nullptr;
    const HeroNotifySpawner* spawner = hero ? hero->hr_Notify.Get() : nullptr;
    const HeroNotify* notice = spawner ? spawner->textPref.Get() : nullptr;
    const engine::SpriteRenderer* icon = notice ? notice->icon.Get() : nullptr;
    const DataManager* data = DataManager::Current();
    if (!icon || !data) return;
    // The transformed unit vector's length is pixels per world unit. At 50 pixels, an icon scale
    // of 0.5 and a notice scale of 2, one icon unit covers 50 pixels.
    const float scale = view.worldToPixel.ApplyVector({1, 0}).Length() * icon->transform()->localScale().x *
                        notice->transform()->localScale().x;
    SDL_Texture* unused = nullptr;
    engine::Rect uv;
    for (CharID id : {CharID::COIN, CharID::GEM}) {
        const CharBase* c = data->GetDataByCharID<CharBase>(id);
        const auto sprite = c && !c->Icon().empty() ? PlayArt::IconSprite(c->Icon()) : nullptr;
        // Dividing by pixelsPerUnit gives screen pixels per picture pixel, for example 50 / 100 =
        // 0.5. The texture and uv handed back are not used.
        if (sprite)
            sprite->Resolve(scale / sprite->pixelsPerUnit(), scale / sprite->pixelsPerUnit(), unused, uv);
    }
}

// From the layout: a locked room's characters are made only when it opens.
bool HoldsBoss(const LevelGameData& layout, const Room& room) {
    const CellData* cell = layout.GetCellDataByXY(room.IndexRoom().x, room.IndexRoom().y);
    const DataManager* data = DataManager::Current();
    if (!cell || !data) return false;
    // A character counts as a boss when its id resolves to BossNormal data.
    return std::any_of(cell->LstCharData().begin(), cell->LstCharData().end(), [data](const CharData& c) {
        return data->GetDataByCharID<BossNormal>(c.CharID()) != nullptr;
    });
}

// The hero puts on the weapons it picks up in the level, and what the level's random weapons and
// skins may give it: its rig prepares their skins.
void PrepareWeapons(const LevelGameData& layout) {
    const GamePlayManager* play = GamePlayManager::Current();
    const HeroMain* hero = play ? play->Hero() : nullptr;
    HeroRig* rig = hero ? hero->Hr_Rig() : nullptr;
    const DataManager* data = DataManager::Current();
    const auto& weaponSkin = TemplateHooks::Get().weaponSkin;
    if (!rig || !weaponSkin) return;
    std::vector<std::string> skins;
    // A linear search keeps each name once, in the order the level first mentions it.
    auto add = [&skins](std::string skin) {
        if (std::find(skins.begin(), skins.end(), skin) == skins.end()) skins.push_back(std::move(skin));
    };
    // Receives the id of every character in the layout, weapon or not. An id the hook has no skin
    // for adds nothing.
    auto addWeapon = [&](CharID id) {
        if (auto skin = weaponSkin(id)) add(*skin);
    };
    for (const RowData& row : layout.LstLevelRow())
        for (const CellData& cell : row.LstCellLevel())
            for (const CharData& ch : cell.LstCharData()) {
                addWeapon(ch.CharID());
                // The direct weapon above needs only the hook. The random ones below need the data
                // manager to list what they may give.
                if (!data) continue;
                if (const auto* random = data->GetDataByCharID<RandomWeapon>(ch.CharID()))
                    for (CharID id : random->nameSkin) addWeapon(id);
                if (const auto* random = data->GetDataByCharID<RandomSkin>(ch.CharID()))
                    for (ItemID id : random->nameSkin) add(HeroRig::BodySkinName(id));
            }
    // Replaces the rig's list instead of adding to it, so nothing from an earlier call stays.
    if (engine::SkeletonAnimation* anim = rig->Anim()) anim->prepareSkins = skins;
}

// The marker over the hero shows the quest item it carries (the key): each such picture the level
// holds, at the size the marker draws it.
void PrepareMarkers(const engine::RenderView& view) {
    const GamePlayManager* play = GamePlayManager::Current();
    const HeroMain* hero = play ? play->Hero() : nullptr;
    HeroArrow* arrow = hero ? hero->hr_arrow.Get() : nullptr;
    engine::SpriteRenderer* marker = arrow ? arrow->spriteArrow.Get() : nullptr;
    const LevelGame* level = play ? play->CurrentLevel() : nullptr;
    const DataManager* data = DataManager::Current();
    if (!marker || !level || !data) return;
    // The loop below borrows the hero's live marker, so its sprite and scale are saved here and
    // put back at the end.
    const auto shown = marker->sprite;
    const engine::Vec3 scale = marker->transform()->localScale();
    std::vector<std::string> pictures{arrow->defaulArrow};
    for (const RowData& row : level->LevelData().LstLevelRow())
        for (const CellData& cell : row.LstCellLevel())
            for (const CharData& ch : cell.LstCharData())
                if (const auto* quest = data->GetDataByCharID<CharItemQuest>(ch.CharID());
                    quest && !quest->IconForArrow().empty())
                    pictures.push_back(quest->IconForArrow());
    for (const std::string& picture : pictures) {
        PlayArt::SetIcon(marker, picture);
        // Scales the picture to the marker's target height: a height of 2 with a target of 1 gives
        // 0.5. A height of zero skips the division and leaves the scale as it was.
        if (const float height = PlayArt::IconHeight(picture); height > 0)
            marker->transform()->SetLocalScale({arrow->hightTarget / height, arrow->hightTarget / height, 1});
        marker->Draw(view);
    }
    marker->sprite = shown;
    marker->transform()->SetLocalScale(scale);
}

// Passed to WorldRenderer::Warm as its callback. The sizes used here follow from the view it is
// called with, so each zoom needs its own call.
void PrepareEffects(const engine::RenderView& view) {
    ParticleBurst::PrepareAll(view);
    PrepareNoticeIcons(view);
    PrepareMarkers(view);
    // The creatives the level's advertisement slot shows in turn.
    if (auto* ads = engine::FindObjectOfType<NativeAdInGameDisplay>()) ads->PrepareCreatives(view);
}
}  // namespace

std::vector<float> CameraMain::FramingSizes(const LevelGameData& levelData) const {
    const GamePlayManager* play = GamePlayManager::Current();
    const LevelGame* level = play ? play->CurrentLevel() : nullptr;
    // The whole-castle size is in the list even without a level, so the result is never empty.
    std::vector<float> sizes{SizeCameraFromLevelGame(levelData)};
    if (level)
        for (const auto& handle : level->LstRoom()) {
            const Room* room = handle.Get();
            if (!room) continue;
            engine::Vec3 centre;
            float size = 0;
            // Takes the same path as a framing in play. FramedArea looks at the rooms unlocked
            // now, so the sizes describe the level's present state.
            GetInfoCameraByRoom(room, levelData, centre, size);
            if (size > 0) sizes.push_back(size);
            // The closer look before a boss fight (TargetRoom), where a boss waits.
            if (HoldsBoss(levelData, *room))
                sizes.push_back(
                    static_cast<float>(ViewFor(room->WidthRoom() * 1.2f, room->HightRoom() * 1.2f).size));
        }
    // Framings drawing the art within a pixel share.
    std::sort(sizes.begin(), sizes.end());
    std::vector<float> distinct;
    // Compared with the last size kept, not the last one seen, so a chain of tiny steps cannot
    // swallow a real difference. After 10.00, 10.01 is dropped and 10.03 is kept, as the limit is
    // 10.02.
    for (float size : sizes)
        if (distinct.empty() || size >= distinct.back() * 1.002f) distinct.push_back(size);
    return distinct;
}

void CameraMain::WarmArt(const LevelGameData& levelData) {
    engine::Camera* cam = Cam();
    const GamePlayManager* play = GamePlayManager::Current();
    if (!cam || !play || !play->CurrentLevel()) return;
    // Done ahead of the passes below, so the rig's skin list is already set when they run.
    PrepareWeapons(levelData);
    // Each framing gets the art at the size it draws it.
    const auto t0 = std::chrono::steady_clock::now();
    int passes = 0;
    for (float size : FramingSizes(levelData)) {
        engine::WorldRenderer::Warm(*cam, size, PrepareEffects);
        ++passes;
    }
    // The minimap draws the same world at its own scale: its effects too.
    if (engine::Camera* map = miniMap.Get()) {
        // Uses the size the map camera has at this moment, so SetUpCameraForMiniMap has to run
        // earlier.
        engine::WorldRenderer::Warm(*map, map->orthographicSize, PrepareEffects);
        ++passes;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    engine::Debug::Log("[CameraMain] art prepared for " + std::to_string(passes) + " zooms in " +
                       std::to_string(static_cast<int>(ms)) + " ms");
}

void CameraMain::PrepareAtFramings(const std::function<void(const engine::RenderView&)>& prepare) {
    engine::Camera* cam = Cam();
    const LevelGameData* layout = CurrentLayout();
    // An empty function is turned away here, since calling one throws.
    if (!cam || !layout || !prepare) return;
    // Framed now: the screen's layout is settled by the opening's end (the first level's start may
    // have framed for a screen without its bars).
    for (float size : FramingSizes(*layout)) engine::WorldRenderer::Warm(*cam, size, prepare);
    if (engine::Camera* map = miniMap.Get())
        engine::WorldRenderer::Warm(*map, map->orthographicSize, prepare);
}

// Jumps to the whole castle, holds it for two seconds, then frames the target room and passes the
// callback on to that framing.
void CameraMain::ViewAllLevel(const Room* roomTarget, const LevelGameData& levelData,
                              std::function<void()> callback) {
    ShowWholeLevel(levelData);
    // Clears both an earlier framing and an earlier delay, either of which could move the camera
    // during the two seconds.
    tween.Kill(false);
    viewDelay.Kill(false);
    engine::Handle<Room> target(const_cast<Room*>(roomTarget));
    viewDelay = engine::Tweens::DelayedCall(
        2.0f,
        [self = engine::Handle<CameraMain>(this), target, callback]() {
            // If the room was destroyed meanwhile, Get gives null and UpdateCameraByRoom runs the
            // callback at once.
            if (CameraMain* main = self.Get()) main->UpdateCameraByRoom(target.Get(), callback);
        },
        true);
    viewDelay.SetTarget(this);
}

// Jumps without a tween to the origin, where the castle is centred. It does not stop a running
// tween, so callers that need the view to hold do that themselves.
void CameraMain::ShowWholeLevel(const LevelGameData& levelData) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    const RoomFraming::Area a = RoomFraming::Level(levelData.AmountCol(), levelData.AmountRow());
    cam->transform()->SetPosition(engine::Vec3(0, 0, VALUE_AXIS_Z));
    cam->orthographicSize = static_cast<float>(ViewFor(a.width, a.height).size);
}

void CameraMain::SetUpCameraForMiniMap(const LevelGameData& d) {
    engine::Camera* map = miniMap.Get();
    if (!map) return;
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    // Half the longer side, so a square view holds the castle in both directions: 31 by 21 gives
    // 15.5.
    map->orthographicSize = 0.5f * (w / h > 1 ? w : h);
}

// Unlike UpdateCameraByRoom, this centres on the room itself and ignores neighbours and castle
// edges. The factor 1.2 leaves a tenth of the room on each side: a width of 10 is framed as 12.
void CameraMain::TargetRoom(const Room* room, std::function<void()> callback) {
    if (!room) {
        if (callback) callback();
        return;
    }
    const RoomFraming::View v = ViewFor(room->WidthRoom() * 1.2f, room->HightRoom() * 1.2f);
    const engine::Vec3 p = room->transform()->position();
    framingRoom = const_cast<Room*>(room);
    framingTarget = true;
    framingCallback = callback;
    UpdateCameraBySize(engine::Vec3(p.x, p.y, VALUE_AXIS_Z), static_cast<float>(v.size), std::move(callback));
}

void CameraMain::SetupBound(const LevelGameData& d) {
    const float w = static_cast<float>(d.AmountCol()) * W + 1, h = static_cast<float>(d.AmountRow()) * H + 1;
    const float s = GetOrthogSizeByWH(w, h, Aspect());
    // The bounds cover at least the widest view. With w 10, h 30, aspect 0.5 and s 15, top is 15
    // and right is max(5, 7.5) = 7.5.
    const float top = std::max(h / 2, s), right = std::max(w / 2, s * Aspect());
    if (CameraController2D* c = controller.Get()) {
        c->SetBoundaries(top, -top, -right, right);
        // A small castle can fit at a size below minSize. The larger of the two keeps the zoom
        // range from turning inside out.
        c->maxSize = std::max(c->minSize, s);
    }
}

void CameraMain::AddMoveCamera(engine::Vec3 positionMore) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    if (!c || !cam) return;
    const engine::Vec3 p = cam->transform()->position();
    // Subtracting makes the castle appear to move by positionMore: a camera at x 5 given 2 goes to
    // 3, and the picture shifts right.
    c->MoveCameraInstantlyToPosition({p.x - positionMore.x, p.y - positionMore.y});
}

// The argument is a factor on the current size, not a percentage: 0.5 takes size 20 to 10, which
// shows half as much and looks closer.
void CameraMain::Zoom(float percent) {
    CameraController2D* c = controller.Get();
    engine::Camera* cam = Cam();
    if (c && cam) c->Zoom(cam->orthographicSize * percent, 0, engine::Ease::InOutQuad);
}
