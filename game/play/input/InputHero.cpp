/*
 * Turns pointer gestures into the hero's moves: a drag carries the hero, a swipe heads for the
 * neighbouring room, and a tap picks the room under the finger. The event handlers follow one
 * pointer at a time and pass world points to PointerDown, Drag and PointerUp. PointerUp chooses
 * the move, and MoveOtherRoom sets the hero to ACTION, records the move through Decide and then
 * plays it as a drop, a walk or a teleport. Callbacks at the end of those animations make the hero
 * ready for input again through Clear.
 */
#include "game/play/input/InputHero.h"

#include <cmath>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/actors/PlayCast.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "game/presentation/rig/HeroRig.h"

InputHero::InputHero() : layerHero(1 << PlayCast::LAYER_HERO), layerFloor(1 << PlayCast::LAYER_FLOOR) {}

InputHero::InputHero(const InputHero& other)
    : engine::Behaviour(other),
      layerHero(other.layerHero),
      layerFloor(other.layerFloor),
      offset(other.offset) {}

HeroMain* InputHero::hero() const { return GamePlayManager::CurrentHero(); }

// Without the rules of a level there is no move to make.
bool InputHero::Ready() const {
    const GamePlayManager* manager = GamePlayManager::Current();
    return manager && manager->Rules() && hero();
}

engine::Vec2 InputHero::ScreenToWorld(engine::Vec2 screen) {
    const engine::Camera* cam = engine::Camera::main();
    // Without a main camera the screen point comes back unconverted.
    if (!cam) return screen;
    const engine::Vec3 w = cam->ScreenToWorldPoint(engine::Vec3(screen.x, screen.y, 0));
    return {w.x, w.y};
}

void InputHero::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger is ignored until the first one lifts, as only gesturePointer can drag or end
    // the gesture.
    if (!Ready() || gestureActive) return;
    gestureActive = true;
    gesturePointer = eventData.pointerId;
    PointerDown(ScreenToWorld(eventData.position));
}
void InputHero::OnDrag(engine::PointerEventData& eventData) {
    if (Ready() && gestureActive && eventData.pointerId == gesturePointer)
        Drag(ScreenToWorld(eventData.position));
}
// The pointer-up may not arrive once the component is disabled. Left set, gestureActive would turn
// away every later press, and the marked room would stay marked.
void InputHero::OnDisable() {
    MarkDropTarget(nullptr);
    gestureActive = false;
    gestureFromIdle = false;
}
void InputHero::OnPointerUp(engine::PointerEventData& eventData) {
    if (!gestureActive || eventData.pointerId != gesturePointer) return;
    // Cleared before the Ready test, so the gesture ends even if the level's rules went away while
    // the finger was down.
    gestureActive = false;
    if (Ready()) PointerUp(ScreenToWorld(eventData.position));
}

void InputHero::PointerDown(engine::Vec2 world) {
    pointDownPosition = world;
    pointCurrentPosition = world;
    HeroMain* h = hero();
    // Remembered from the press, so a finger put down while the hero was busy cannot start a move
    // on release, even if the hero is idle by then.
    gestureFromIdle = h && h->STTHero() == HeroMain::Status::IDLE;
    engine::Collider2D* hit = gestureFromIdle ? engine::Physics2D::OverlapPoint(world, layerHero) : nullptr;
    // The collider may sit on a child object, so the hero is looked for among its parents.
    isSelectHero = hit && hit->gameObject()->GetComponentInParent<HeroMain>() == h;
}

void InputHero::Drag(engine::Vec2 world) {
    pointCurrentPosition = world;
    HeroMain* h = hero();
    if (!isSelectHero || !h) return;
    if (h->STTHero() == HeroMain::Status::SELECT) {
        h->transform()->SetPosition(engine::Vec3(world.x + offset.x, world.y + offset.y, 0));
        // The target follows the finger, not the hero's offset position, which matches how
        // PointerUp picks the room.
        MarkDropTarget(GetRoomByPoint(world));
        return;
    }
    // Only a hero waiting for input is picked up; a drop still settling or a fight is left alone.
    if (h->STTHero() == HeroMain::Status::IDLE &&
        engine::Vec2::Distance(world, pointDownPosition) > DISTANCE_DRAG)
        h->SetupSelect(true, nullptr);
}

void InputHero::MarkDropTarget(Room* room) {
    Room* old = dropTarget.Get();
    // Drag calls this for each movement, so a room is marked only when the target changes.
    if (old == room) return;
    if (old) old->SetDropTarget(false);
    if (room) room->SetDropTarget(true);
    dropTarget = room;
}

void InputHero::PointerUp(engine::Vec2 world) {
    MarkDropTarget(nullptr);
    pointCurrentPosition = world;
    HeroMain* h = hero();
    if (!h) return;
    const bool fromIdle = gestureFromIdle;
    gestureFromIdle = false;
    // Comes before the idle checks because a carried hero must always be put down. A null room is
    // allowed: MoveOtherRoom then takes the hero home.
    if (h->STTHero() == HeroMain::Status::SELECT)
        return MoveOtherRoom(GetRoomByPoint(world), WayInRoom::DRAG);
    isSelectHero = false;
    if (h->STTHero() != HeroMain::Status::IDLE || !fromIdle) return;
    const Direction direction = GetDirectionByPoint(pointDownPosition, pointCurrentPosition);
    Room* here = h->Room();
    // A swipe to the right in a room that has a CharFace stays there and goes to HandleFloor. The
    // move is recorded first, as in MoveOtherRoom.
    if (direction == Direction::RIGHT && here && here->CharFace()) {
        Decide(here);
        return h->HandleFloor();
    }
    if (direction == Direction::NONE) return MoveByClick();
    LevelGame* level = GamePlayManager::Current()->CurrentLevel();
    MoveOtherRoom(level ? level->GetRoomByRoomAndDirection(here, direction) : nullptr, WayInRoom::SWIPE);
}

// The longer axis decides and a tie counts as horizontal: beyond DISTANCE_SWIPE, a move of (3, -2)
// is RIGHT and one of (1, -2) is BOT. Anything shorter is NONE, which PointerUp treats as a tap.
Direction InputHero::GetDirectionByPoint(engine::Vec2 start, engine::Vec2 end) {
    if (engine::Vec2::Distance(start, end) <= DISTANCE_SWIPE) return Direction::NONE;
    const float dx = end.x - start.x, dy = end.y - start.y;
    if (std::abs(dx) >= std::abs(dy)) return dx >= 0 ? Direction::RIGHT : Direction::LEFT;
    return dy >= 0 ? Direction::TOP : Direction::BOT;
}

Room* InputHero::GetRoomByPoint(engine::Vec2 point) const {
    // The camera draws the board in its own part of the screen: a room under the HUD's bands is out of
    // sight, and a finger there is on the HUD.
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->WorldToScreenPoint(engine::Vec3(point.x, point.y, 0));
        const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        // Refuses only points that are on the screen but outside the board's part of it.
        if (screen.Contains({p.x, p.y}) && !cam->pixelRect().Contains({p.x, p.y})) return nullptr;
    }
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll(point, hits, layerFloor);
    // Looks through all the hits, because a room about to be destroyed can still have a collider
    // over the one that is wanted.
    for (engine::Collider2D* hit : hits) {
        Room* room = hit->gameObject()->GetComponentInParent<Room>();
        if (room && !room->IsPendingDestroy() && !room->gameObject()->IsPendingDestroy()) return room;
    }
    return nullptr;
}

void InputHero::MoveByClick() {
    if (Room* room = GetRoomByPoint(pointCurrentPosition)) MoveOtherRoom(room, WayInRoom::CLICK);
}

void InputHero::Clear(bool setupHeroPosition) {
    isSelectHero = false;
    HeroMain* h = hero();
    Room* room = h ? h->Room() : nullptr;
    // A hero without a room keeps its status, as there is no place to set it down.
    if (!h || !room) return;
    if (setupHeroPosition) room->SetUpHeroPosition(h, nullptr);
    h->SetStatus(HeroMain::Status::IDLE);
}

void InputHero::MoveOtherRoom(Room* room, WayInRoom way) {
    HeroMain* h = hero();
    if (!h) return;
    // Set before anything is played, so a press during the animation does not count as coming from
    // an idle hero.
    h->SetStatus(HeroMain::Status::ACTION);
    engine::Handle<InputHero> self(this);
    // A missing or locked room never reaches Decide, so no move is recorded and the hero returns
    // to its own room.
    if (!room || !room->IsUnLock()) {
        if (room) PlayHooks::Notice("Room is locking !!");
        auto back = [self]() {
            InputHero* input = self.Get();
            HeroMain* current = input ? input->hero() : nullptr;
            if (!current) return;
            input->Clear(true);
            current->SetUpComBack(false, true);
        };
        // A tap or swipe never took the hero off its spot. Only a dragged one has to be moved back
        // and put down first.
        if (way != WayInRoom::DRAG) return back();
        if (Room* own = h->Room()) h->transform()->SetPosition(own->GlobalHeroPositon());
        return h->SetupSelect(false, back);
    }
    // The move is made here: the rules resolve it and the save holds it before anything is played.
    Decide(room);
    if (way == WayInRoom::DRAG) {
        h->SetStatus(HeroMain::Status::ACTION);
        h->transform()->SetPosition(room->GlobalHeroPositon());
        h->HeroChangeRoom(room);
        return h->SetupSelect(false, [self]() {
            InputHero* input = self.Get();
            HeroMain* current = input ? input->hero() : nullptr;
            if (!current) return;
            input->Clear(true);
            current->SetUpComBack(true, true);
        });
    }
    // Read before HeroChangeRoom, since the walk needs both the room being left and the one being
    // entered.
    Room* origin = h->Room();
    if (room == origin) {
        Clear(false);
        return h->HandleFloor();
    }
    // NONE means the rooms have no direct direction between them, or the hero has no room yet.
    // Both cases teleport.
    const RoomDirection direction =
        origin ? RoomDirectionSupport::GetDirectionOtherRoom(origin, room) : RoomDirection::NONE;
    if (direction == RoomDirection::NONE) return TeleRoom(room);
    h->HeroChangeRoom(room);
    h->SetStatus(HeroMain::Status::ACTION);
    HeroMove* move = h->Hr_Move();
    auto arrived = [self]() {
        InputHero* input = self.Get();
        HeroMain* current = input ? input->hero() : nullptr;
        if (!current) return;
        input->Clear(false);
        current->SetUpComBack(true, false);
    };
    // With no HeroMove to play the walk, the arrival steps run at once.
    if (!move) return arrived();
    move->ChangeRoom(origin, room, direction, arrived);
}

void InputHero::Decide(Room* room) {
    if (GamePlayManager* manager = GamePlayManager::Current()) manager->DecideMove(room);
}

void InputHero::TeleRoom(Room* room) {
    HeroMain* h = hero();
    if (!h || !room) return;
    h->SetStatus(HeroMain::Status::ACTION);
    engine::Handle<InputHero> self(this);
    engine::Handle<Room> target(room);
    engine::Handle<HeroMain> heroHandle(h);
    auto arrived = [self]() {
        InputHero* input = self.Get();
        HeroMain* current = input ? input->hero() : nullptr;
        if (!current) return;
        input->Clear(true);
        current->SetUpComBack(true, true);
    };
    // The room and position change between the two animations, after the hero has blinked out.
    // Without a rig both animations are skipped and the steps run straight through.
    auto blinkIn = [heroHandle, target, arrived]() {
        HeroMain* current = heroHandle.Get();
        Room* r = target.Get();
        if (!current || !r) return;
        current->HeroChangeRoom(r);
        current->transform()->SetPosition(r->GlobalHeroPositon());
        HeroRig* rig = current->Hr_Rig();
        if (!rig) return arrived();
        rig->DOAnimTeleAfter(0, false, arrived);
    };
    HeroRig* rig = h->Hr_Rig();
    if (!rig) return blinkIn();
    rig->DOAnimTeleBefor(0, false, blinkIn);
}

void InputHero::PrepareFloors(LevelGame* level) {
    if (!level) return;
    for (const auto& handle : level->LstRoom()) {
        Room* room = handle.Get();
        // The child's name marks a room as done, so calling this again adds no second collider.
        if (!room || room->transform()->Find("floorCollider")) continue;
        // Created under the room so that GetRoomByPoint can find the Room among the collider's
        // parents. The layer set below has to match layerFloor, or the query misses it.
        engine::GameObject* go = engine::GameObject::Create("floorCollider", room->transform());
        go->layer = PlayCast::LAYER_FLOOR;
        go->AddComponent<engine::BoxCollider2D>()->SetSize(room->Border());
    }
}
