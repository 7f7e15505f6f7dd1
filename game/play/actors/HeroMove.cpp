/*
 * Carries the hero from one room to another and runs the matching rig animations along the way.
 * ChangeRoom picks a route from the two room types and the direction: a jump, a run through a
 * door, or a teleport. Longer routes are chains of callbacks in which each step starts the next
 * when its tween or animation ends, and the caller's callback comes last. The lambdas hold handles
 * instead of raw pointers and look them up again on arrival, because the hero or the room may be
 * gone by then. A single tween handle is shared by all runs, so a new run replaces the one before
 * it.
 */
#include "game/play/actors/HeroMove.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/level/Room.h"
#include "game/presentation/rig/HeroRig.h"

// Leaves out the tween and the facing, so a copy starts with no run of its own and cannot stop the
// run of the hero it was copied from.
HeroMove::HeroMove(const HeroMove& other)
    : engine::Behaviour(other), heroMain(other.heroMain), heroRig(other.heroRig), speed(other.speed) {}

// Seconds needed at a constant speed: 10 units at speed 5 take 2 seconds. A zero or negative speed
// gives 0, which DOAnimMove treats as nothing to run.
float HeroMove::GetTime(engine::Vec3 fromV, engine::Vec3 toV, float speedValue) {
    return speedValue > 0 ? engine::Vec3::Distance(fromV, toV) / speedValue : 0.0f;
}

// The flag is stored even when there is no rig to turn, so FacingLeft still answers.
void HeroMove::SetFacing(bool left) {
    facingLeft = left;
    HeroRig* rig = heroRig.Get();
    if (!rig) return;
    // The skeleton and its overlay share one parent, so both turn together.
    engine::Transform* body = rig->transform()->parent() ? rig->transform()->parent() : rig->transform();
    body->SetLocalEulerAngles(engine::Vec3(0, left ? 180.0f : 0.0f, 0));
    // Drawing is flat: the mirror shows as a flipped scale.
    engine::Vec3 s = body->localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 0.9 becomes -0.9
    // facing left and stays -0.9 if asked again.
    s.x = left ? -std::abs(s.x) : std::abs(s.x);
    body->SetLocalScale(s);
}

void HeroMove::DOAnimMove(engine::Vec3 targetPosition, Callback callback) {
    if (HeroRig* rig = heroRig.Get()) rig->DOAnimRun(0, true);
    tween.Kill(false);
    const engine::Vec3 from = transform()->position();
    const float duration = GetTime(from, targetPosition, speed);
    // With no distance or no speed the callback runs at once, before this method returns, and the
    // hero stays where it is.
    if (duration == 0) {
        if (callback) callback();
        return;
    }
    // Only a run towards smaller x turns the visual, and its end turns it back; a vertical or
    // rightward run leaves the facing alone.
    const bool left = targetPosition.x < from.x;
    if (left) SetFacing(true);
    tween = engine::DOMove(transform(), targetPosition, duration);
    tween.SetEase(engine::Ease::Linear).OnComplete([self = engine::Handle<HeroMove>(this), left, callback]() {
        HeroMove* move = self.Get();
        if (move && left) move->SetFacing(false);
        if (callback) callback();
    });
}

// Only the animation is played; the transform is not moved here. Without a rig the callback runs
// immediately, so the chain still goes on.
void HeroMove::DOAnimJumpUp(Callback callback) {
    HeroRig* rig = heroRig.Get();
    if (!rig) return callback ? callback() : void();
    rig->DOAnimAnimNOR_NOR_TOP(0, false, std::move(callback));
}

void HeroMove::DOAnimJumpDown(Callback callback) {
    HeroRig* rig = heroRig.Get();
    if (!rig) return callback ? callback() : void();
    rig->DOAnimAnimNOR_NOR_BOT(0, false, std::move(callback));
}

// Plays the leaving animation, switches room and position while the hero is between the two
// animations, then plays the arriving one. A missing hero or room ends the call without running
// the callback.
void HeroMove::TeleRoom(::Room* room, Callback callback) {
    HeroMain* hero = heroMain.Get();
    if (!hero || !room) return;
    hero->SetStatus(HeroMain::Status::ACTION);
    engine::Handle<HeroMove> self(this);
    engine::Handle<::Room> target(room);
    auto arrive = [self, target, callback]() {
        HeroMove* move = self.Get();
        ::Room* r = target.Get();
        HeroMain* h = move ? move->heroMain.Get() : nullptr;
        if (!h || !r) return;
        // The room change comes before the new position is set, and both come before the arriving
        // animation, so that one plays in the new room.
        h->HeroChangeRoom(r);
        h->transform()->SetPosition(r->GlobalHeroPositon());
        HeroRig* rig = move->heroRig.Get();
        if (!rig) return callback ? callback() : void();
        rig->DOAnimTeleAfter(0, false, callback);
    };
    HeroRig* rig = heroRig.Get();
    if (!rig) return arrive();
    rig->DOAnimTeleBefor(0, false, arrive);
}

// Three legs: run to the door, play the door animation, run on to the room's hero position. The
// flag picks only the door animation; the facing of each run comes from its own target.
void HeroMove::DoorPassage(engine::Vec3 door, bool right, ::Room* toRooom, Callback callback) {
    engine::Handle<HeroMove> self(this);
    engine::Handle<::Room> target(toRooom);
    DOAnimMove(door, [self, right, target, callback]() {
        HeroMove* move = self.Get();
        if (!move) return;
        auto onward = [self, target, callback]() {
            HeroMove* m = self.Get();
            ::Room* r = target.Get();
            if (m && r) m->DOAnimMove(r->GlobalHeroPositon(), callback);
        };
        HeroRig* rig = move->heroRig.Get();
        if (!rig) return onward();
        if (right) {
            rig->DOAnimAnimNOR_NOR_RIGHT(0, false, onward);
        } else {
            rig->DOAnimAnimNOR_NOR_LEFT(0, false, onward);
        }
    });
}

// A null room, or a direction not listed for the room types, returns without moving the hero and
// without running the callback.
void HeroMove::ChangeRoom(::Room* fromRoom, ::Room* toRooom, RoomDirection roomDirection, Callback callback) {
    if (!fromRoom || !toRooom) return;
    if (fromRoom->Type() != RoomType::NORMAL) return TeleRoom(toRooom, std::move(callback));
    if (toRooom->Type() == RoomType::BIG) {
        switch (roomDirection) {
            case RoomDirection::NOR_BIG_BOT_0:
            case RoomDirection::NOR_BIG_BOT_1:
                return DOAnimJumpUp(std::move(callback));
            // For a big room the right-hand direction leaves by the left opening and the left-hand
            // one by the right, the reverse of the normal-to-normal case below.
            case RoomDirection::NOR_BIG_RIGHT_1:
                return DoorPassage(fromRoom->GlobalPosOpenLeft(), false, toRooom, std::move(callback));
            case RoomDirection::NOR_BIG_LEFT_1:
                return DoorPassage(fromRoom->GlobalPosOpenRight(), true, toRooom, std::move(callback));
            case RoomDirection::NOR_BIG_TOP_0:
            case RoomDirection::NOR_BIG_TOP_1:
            case RoomDirection::NOR_BIG_RIGHT_0:
            case RoomDirection::NOR_BIG_LEFT_0:
                return TeleRoom(toRooom, std::move(callback));
            default:
                return;
        }
    }
    if (toRooom->Type() == RoomType::NORMAL) {
        switch (roomDirection) {
            case RoomDirection::NOR_NOR_TOP:
                return DOAnimJumpUp(std::move(callback));
            case RoomDirection::NOR_NOR_BOT:
                return DOAnimJumpDown(std::move(callback));
            case RoomDirection::NOR_NOR_RIGHT:
                return DoorPassage(fromRoom->GlobalPosOpenRight(), true, toRooom, std::move(callback));
            case RoomDirection::NOR_NOR_LEFT:
                return DoorPassage(fromRoom->GlobalPosOpenLeft(), false, toRooom, std::move(callback));
            default:
                return;
        }
    }
    TeleRoom(toRooom, std::move(callback));
}

// Stops the run so that a disabled hero is not carried on by its tween.
void HeroMove::OnDisable() { tween.Kill(false); }
