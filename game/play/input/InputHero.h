#pragma once
#include "engine/core/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/play/input/WayInRoom.h"
#include "game/play/level/Direction.h"

class HeroMain;
class LevelGame;
class Room;

// Turns the screen's pointer events into drags, taps and swipes of the hero.
class InputHero : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
  public:
    static inline float DISTANCE_SWIPE = 2.5f;
    static constexpr float DISTANCE_DRAG = 0.5f;

    int layerHero = 0;
    int layerFloor = 0;
    engine::Vec3 offset{0, 1, 0};
    engine::Vec2 pointDownPosition;
    engine::Vec2 pointCurrentPosition;
    bool isSelectHero = false;

    InputHero();
    InputHero(const InputHero& other);

    HeroMain* hero() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    // The handlers in world coordinates (the pointer events convert through the main camera).
    void PointerDown(engine::Vec2 world);
    void Drag(engine::Vec2 world);
    void PointerUp(engine::Vec2 world);

    void MoveOtherRoom(Room* room, WayInRoom way);
    void MoveByClick();
    Room* GetRoomByPoint(engine::Vec2 point) const;
    static Direction GetDirectionByPoint(engine::Vec2 start, engine::Vec2 end);
    void TeleRoom(Room* room);
    void Clear(bool setupHeroPosition);

    // Gives every room of a level a floor collider on the floor layer, so points find rooms.
    static void PrepareFloors(LevelGame* level);
    static engine::Vec2 ScreenToWorld(engine::Vec2 screen);

  private:
    bool Ready() const;
    // Hands the move into `room` to the play controller, which resolves and saves it.
    static void Decide(Room* room);
    // Lights the room under the finger while the hero is dragged (none: nullptr).
    void MarkDropTarget(Room* room);
    engine::Handle<Room> dropTarget;
    // The finger whose gesture is running; other fingers are ignored until it lifts.
    bool gestureActive = false;
    int gesturePointer = 0;
    // Whether that gesture began while the hero stood idle: one that began mid-move moves nothing.
    bool gestureFromIdle = false;
};
