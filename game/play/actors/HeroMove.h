#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/play/level/RoomDirection.h"

class HeroMain;
class HeroRig;
class Room;

// Moves the hero: runs to a point, passes through doors or jumps between floors, teleports.
class HeroMove : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    engine::Handle<::HeroMain> heroMain;
    engine::Handle<HeroRig> heroRig;
    float speed = 5;
    engine::TweenHandle tween;

    HeroMove() = default;
    HeroMove(const HeroMove& other);

    void DOAnimMove(engine::Vec3 targetPosition, Callback callback);
    void ChangeRoom(::Room* fromRoom, ::Room* toRooom, RoomDirection roomDirection, Callback callback);
    void DOAnimJumpUp(Callback callback);
    void DOAnimJumpDown(Callback callback);
    void TeleRoom(::Room* room, Callback callback);
    static float GetTime(engine::Vec3 fromV, engine::Vec3 toV, float speed);
    void OnDisable() override;
    // Whether the visual is turned to face left (for the current run only).
    bool FacingLeft() const { return facingLeft; }
    // Turns the visual (skeleton and overlay) to face left or right.
    void SetFacing(bool left);

  private:
    void DoorPassage(engine::Vec3 door, bool right, ::Room* toRooom, Callback callback);
    bool facingLeft = false;
};
