#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/SingletonResource.h"

class BossNormal;
class CameraMain;
class HeroMain;
class LevelGame;
class ParticleBurst;
class Room;

// The one-time scripted opening of the showcase level: the hero dances with the girl, is kicked out of
// her room, tumbles along two waypoints into its own room, and the hidden rooms open one by one.
class CreativeManager : public SingletonResource<CreativeManager> {
  public:
    std::string skeletonHero, skeletonGirl;
    std::string heroDance, heroIdle, heroDropStart, heroDrop, heroDropEnd, heroDropStart_I, heroDropStart_II,
        girlKick, girlIdle;
    engine::Handle<engine::Transform> point_0, point_1;
    engine::Handle<ParticleBurst> partic0, partic1, displayerRoom1, displayerRoom2;
    engine::Ease dotAnimPoint_0 = engine::Ease::InQuad;
    engine::Ease dotAnimPoint_1 = engine::Ease::InOutSine;
    std::shared_ptr<engine::AudioClip> soundLaugh, soundKick, soundFall, soundCol, soundGround, soundOpenRoom;
    float timemove0 = 0.4f;
    float timemove1 = 1;
    float timemove2 = 1;
    engine::Handle<BossNormal> girlPref;
    // Where the girl stands beside the hero's point, so she faces it instead of covering it.
    engine::Vec3 girlOffset{1.5f, 0, 0};
    // Time between the opened rooms.
    float timeOpenRoom = 0.6f;

    engine::TweenHandle tween, tweenCamreMove, tweenCamreSize;
    engine::Handle<LevelGame> levelGame;
    std::function<void()> callback;
    engine::Handle<::Room> roomBear;
    engine::Handle<BossNormal> girl;
    engine::Handle<::Room> heroRoom;
    float sizeRoomCache = 0;
    float sizeRoomRoomAll = 0;
    std::vector<engine::Handle<::Room>> lstRoomEnemy;

    CreativeManager() = default;
    CreativeManager(const CreativeManager& other);

    ::HeroMain* hero() const;
    CameraMain* camearMain() const;

    void Show(LevelGame* level, std::function<void()> callBack);
    // Whether a play of the script has yet to hand the level back.
    bool Running() const { return static_cast<bool>(callback); }
    void StepI();
    void StepII();
    engine::Routine OpenRoom();

    void OnDisable() override;

  private:
    void HeroAnim(const std::string& name, bool loop, std::function<void()> done, float mix = 0);
    void GirlAnim(const std::string& name, bool loop, std::function<void()> done);
    void Sound(const std::shared_ptr<engine::AudioClip>& clip) const;
    void SetBorderAlpha(float alpha) const;
    void SetRoomShown(::Room* room, bool shown) const;
    void MoveHero(engine::Vec3 to, float seconds, engine::Ease ease, std::function<void()> done);
    void MoveCamera(engine::Vec3 to, float seconds, engine::Ease ease, std::function<void()> done);
    void HeroAtPoint0();
    void HeroAtPoint1();
    void CameraAtPoint0();
    void Landed();
    void Finish();
    void Later(float seconds, std::function<void()> fn);
    static engine::Vec3 Flat(engine::Vec3 p);
};
