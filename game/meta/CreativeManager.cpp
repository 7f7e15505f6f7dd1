/*
 * Plays a scripted scene as a chain of callbacks, where the end of an animation, tween or camera
 * move starts the next step. Show sets the stage, StepI plays the kick, and StepII starts two
 * chains side by side, one moving the hero and one the camera, neither waiting for the other. The
 * hero's chain ends in Landed, which opens the rooms and leads to Finish, the one place that calls
 * the caller back. Later and MoveHero share the tween field, so starting either drops what the
 * other had pending.
 */
#include "game/meta/CreativeManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/input/CameraMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/sound/SoundManager.h"

namespace {
constexpr float kKickDelay = 2.0f;
constexpr float kKickSound = 1.75f;
constexpr float kMixDropStart = 0.2f;
constexpr float kSettle = 2.0f;

// Wraps a step so that it looks the manager up through a handle when it runs: a callback that
// outlives the manager does nothing instead of using a dead pointer.
template <class Fn>
std::function<void()> Bound(CreativeManager* self, Fn fn) {
    return [h = engine::Handle<CreativeManager>(self), fn] {
        if (CreativeManager* m = h.Get()) fn(m);
    };
}
}  // namespace

// Copies the configured fields only. Tweens, callback, girl and room handles start empty, so a
// copy never shares a running scene with its source. A new configured field must be added here, or
// copies get its default.
CreativeManager::CreativeManager(const CreativeManager& other)
    : SingletonResource<CreativeManager>(other),
      skeletonHero(other.skeletonHero),
      skeletonGirl(other.skeletonGirl),
      heroDance(other.heroDance),
      heroIdle(other.heroIdle),
      heroDropStart(other.heroDropStart),
      heroDrop(other.heroDrop),
      heroDropEnd(other.heroDropEnd),
      heroDropStart_I(other.heroDropStart_I),
      heroDropStart_II(other.heroDropStart_II),
      girlKick(other.girlKick),
      girlIdle(other.girlIdle),
      point_0(other.point_0),
      point_1(other.point_1),
      partic0(other.partic0),
      partic1(other.partic1),
      displayerRoom1(other.displayerRoom1),
      displayerRoom2(other.displayerRoom2),
      dotAnimPoint_0(other.dotAnimPoint_0),
      dotAnimPoint_1(other.dotAnimPoint_1),
      soundLaugh(other.soundLaugh),
      soundKick(other.soundKick),
      soundFall(other.soundFall),
      soundCol(other.soundCol),
      soundGround(other.soundGround),
      soundOpenRoom(other.soundOpenRoom),
      timemove0(other.timemove0),
      timemove1(other.timemove1),
      timemove2(other.timemove2),
      girlPref(other.girlPref),
      girlOffset(other.girlOffset),
      timeOpenRoom(other.timeOpenRoom) {}

HeroMain* CreativeManager::hero() const { return GamePlayManager::CurrentHero(); }
CameraMain* CreativeManager::camearMain() const { return CameraMain::Current(); }

engine::Vec3 CreativeManager::Flat(engine::Vec3 p) { return {p.x, p.y, CameraMain::VALUE_AXIS_Z}; }

// The callback is stored before the checks because the early exits go through Finish, which still
// has to hand control back to the caller.
void CreativeManager::Show(LevelGame* level, std::function<void()> callBack) {
    levelGame = level;
    callback = std::move(callBack);
    HeroMain* h = hero();
    if (!level || !h) return Finish();
    h->SetStatus(HeroMain::Status::HELLO);
    roomBear = level->GetRoomByIndex({6, 1});
    // The hero's own room: where the layout starts it, also when the level was resumed elsewhere.
    heroRoom = h->Room() ? h->Room() : level->GetRoomByIndex({3, 8});
    if (!roomBear.Get() || !heroRoom.Get()) return Finish();
    if (const BossNormal* tmpl = girlPref.Get()) {
        BossNormal* g = engine::Instantiate(tmpl, level->transform());
        g->gameObject()->SetActive(true);
        if (TextNumber* label = g->txtPower.Get()) label->gameObject()->SetActive(false);
        girl = g;
    }
    if (CameraMain* cam = camearMain()) sizeRoomRoomAll = cam->SizeCameraFromLevelGame(level->LevelData());
    lstRoomEnemy.clear();
    // The order matters: OpenRoom reveals the rooms in this order and picks the burst by index, 1
    // and 2.
    for (Vector2Int index : {Vector2Int{6, 1}, Vector2Int{3, 6}, Vector2Int{3, 7}})
        if (Room* room = level->GetRoomByIndex(index)) lstRoomEnemy.emplace_back(room);
    // Needs roomBear set already, since SetRoomShown treats that room differently from the others.
    for (auto& room : lstRoomEnemy) SetRoomShown(room.Get(), false);
    const engine::Vec3 stage = roomBear->GlobalHeroPositon();
    h->transform()->SetPosition(stage);
    if (HeroMove* move = h->Hr_Move()) move->SetFacing(false);
    HeroAnim(heroDance, true, nullptr);
    if (BossNormal* g = girl.Get()) g->transform()->SetPosition(stage + girlOffset);
    GirlAnim(girlIdle, true, nullptr);
    SetBorderAlpha(0);
    // With a camera, StepI waits until the view has reached the room; without one it starts at
    // once.
    if (CameraMain* cam = camearMain())
        return cam->UpdateCameraByRoom(roomBear.Get(), Bound(this, [](CreativeManager* m) { m->StepI(); }));
    StepI();
}

void CreativeManager::StepI() {
    Sound(soundLaugh);
    if (CameraMain* cam = camearMain(); cam && cam->Cam()) sizeRoomCache = cam->Cam()->orthographicSize;
    // With the constants above, the kick begins 2 s into this step and its sound follows 1.75 s
    // later, at 3.75 s.
    Later(kKickDelay, Bound(this, [](CreativeManager* m) {
              m->HeroAnim(m->heroDropStart_I, false, Bound(m, [](CreativeManager* s) {
                              s->HeroAnim(s->heroDropStart_II, false,
                                          Bound(s,
                                                [](CreativeManager* t) {
                                                    t->Sound(t->soundFall);
                                                    t->HeroAnim(t->heroDrop, true, nullptr);
                                                }),
                                          kMixDropStart);
                              // Runs as soon as the second drop animation has been started, not
                              // when it ends, so the hero is already moving while it plays.
                              s->StepII();
                          }));
              m->GirlAnim(m->girlKick, false, nullptr);
              // The sound's delay has a handle of its own: in the shared tween field, MoveHero
              // would kill it if StepII began before the sound was due.
              m->tweenCamreSize = engine::Tweens::DelayedCall(
                  kKickSound, Bound(m, [](CreativeManager* s) { s->Sound(s->soundKick); }));
              m->tweenCamreSize.SetTarget(m);
          }));
}

// Hero and camera get the same time for this leg, so they arrive together, though their easing may
// set them apart on the way.
void CreativeManager::StepII() {
    const engine::Vec3 p0 = point_0.Get() ? point_0->position() : engine::Vec3();
    MoveHero(p0, timemove0, dotAnimPoint_0, Bound(this, [](CreativeManager* m) { m->HeroAtPoint0(); }));
    MoveCamera(Flat(p0), timemove0, engine::Ease::Linear,
               Bound(this, [](CreativeManager* m) { m->CameraAtPoint0(); }));
}

void CreativeManager::HeroAtPoint0() {
    if (ParticleBurst* fx = partic0.Get()) fx->Play();
    Sound(soundCol);
    if (HeroMain* h = hero(); h && h->Hr_Move()) h->Hr_Move()->SetFacing(true);
    const engine::Vec3 p1 = point_1.Get() ? point_1->position() : engine::Vec3();
    MoveHero(p1, timemove1, dotAnimPoint_1, Bound(this, [](CreativeManager* m) { m->HeroAtPoint1(); }));
}

// Repeats the hero's remaining legs with the same durations and easing, but on its own tween. With
// the default times both chains take 0.4 + 1 + 1 = 2.4 s. The last leg passes no callback, because
// the hero's chain alone carries the scene on.
void CreativeManager::CameraAtPoint0() {
    const engine::Vec3 p1 = point_1.Get() ? point_1->position() : engine::Vec3();
    MoveCamera(Flat(p1), timemove1, dotAnimPoint_1, Bound(this, [](CreativeManager* m) {
                   if (Room* room = m->heroRoom.Get())
                       m->MoveCamera(Flat(room->transform()->position()), m->timemove2, m->dotAnimPoint_1,
                                     nullptr);
               }));
}

void CreativeManager::HeroAtPoint1() {
    if (ParticleBurst* fx = partic1.Get()) fx->Play();
    Sound(soundCol);
    if (HeroMain* h = hero(); h && h->Hr_Move()) h->Hr_Move()->SetFacing(false);
    Room* room = heroRoom.Get();
    if (!room) return Finish();
    MoveHero(room->GlobalHeroPositon(), timemove2, dotAnimPoint_1,
             Bound(this, [](CreativeManager* m) { m->Landed(); }));
}

// The rooms open in a routine that runs beside the landing animation; nothing here waits for it.
// After the animation come the 2 s settling time, the camera's move to the hero's room, and then
// Finish.
void CreativeManager::Landed() {
    Sound(soundGround);
    SetBorderAlpha(1);
    StartRoutine(OpenRoom());
    if (BossNormal* g = girl.Get()) g->gameObject()->SetActive(false);
    HeroAnim(heroDropEnd, false, Bound(this, [](CreativeManager* m) {
                 if (HeroMain* h = m->hero(); h && h->Hr_Rig()) h->Hr_Rig()->DOAnimIdle(0, true, nullptr);
                 m->Later(kSettle, Bound(m, [](CreativeManager* s) {
                              CameraMain* cam = s->camearMain();
                              if (!cam) return s->Finish();
                              cam->UpdateCameraByRoom(s->heroRoom.Get(),
                                                      Bound(s, [](CreativeManager* t) { t->Finish(); }));
                          }));
             }));
}

// With the default 0.6 s the second and third rooms open 0.6 and 1.2 s after the first. A room
// that is gone by then is skipped, but still takes its turn.
engine::Routine CreativeManager::OpenRoom() {
    for (size_t i = 0; i < lstRoomEnemy.size(); ++i) {
        Room* room = lstRoomEnemy[i].Get();
        SetRoomShown(room, true);
        Sound(soundOpenRoom);
        ParticleBurst* fx = i == 1 ? displayerRoom1.Get() : i == 2 ? displayerRoom2.Get() : nullptr;
        if (fx && room) {
            fx->transform()->SetPosition(room->transform()->position());
            fx->Play();
        }
        co_await engine::Seconds{timeOpenRoom};
    }
}

void CreativeManager::Finish() {
    if (HeroMain* h = hero()) {
        h->SetStatus(HeroMain::Status::IDLE);
        if (HeroRig* rig = h->Hr_Rig()) rig->DOAnimIdle(0, true, nullptr);
    }
    // The callback is moved out and cleared before the call, so Running() is already false inside
    // it, and a Show made from there can store a new callback that nothing wipes afterwards. Later
    // calls of Finish find none and only reset the hero.
    if (std::function<void()> done = std::move(callback)) {
        callback = nullptr;
        done();
    }
}

// Stops the room routine and the three tweens, so no delayed step or move goes on while the
// manager is disabled.
void CreativeManager::OnDisable() {
    StopAllRoutines();
    tween.Kill(false);
    tweenCamreMove.Kill(false);
    tweenCamreSize.Kill(false);
}

// Without a rig, done runs at once, so a missing model shortens the scene instead of stalling it.
// Looping animations are given no callback.
void CreativeManager::HeroAnim(const std::string& animName, bool loop, std::function<void()> done,
                               float mix) {
    HeroMain* h = hero();
    HeroRig* rig = h ? h->Hr_Rig() : nullptr;
    if (!rig) {
        if (done) done();
        return;
    }
    rig->SetAnim(0, animName, loop, std::move(done), {}, 1, mix);
}

void CreativeManager::GirlAnim(const std::string& animName, bool loop, std::function<void()> done) {
    BossNormal* g = girl.Get();
    if (EnemyRig* rig = g ? g->E_Rig() : nullptr)
        return static_cast<void>(rig->SetAnim(0, animName, loop, std::move(done)));
    if (done) done();
}

void CreativeManager::Sound(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1);
}

// Other rooms are switched as a whole. In the opening room the lock comes back only if the room is
// still locked.
void CreativeManager::SetRoomShown(Room* room, bool shown) const {
    if (!room) return;
    if (room != roomBear.Get()) return room->gameObject()->SetActive(shown);
    // The opening room is the stage of the dance: its walls stay, its characters and lock wait.
    for (const auto& c : room->LstCharBase())
        if (CharBase* character = c.Get()) character->gameObject()->SetActive(shown);
    if (engine::GameObject* lock = room->objLock.Get()) lock->SetActive(shown && !room->IsUnLock());
}

void CreativeManager::SetBorderAlpha(float alpha) const {
    const Room* room = heroRoom.Get();
    if (!room) return;
    // The room's own drawing (walls, floor, doors, decoration), not its characters, glow or lock.
    for (auto* sprite : room->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::GameObject* go = sprite->gameObject();
        if (go->GetComponentInParent<CharBase>() || go == room->glow.Get() || go == room->objLock.Get())
            continue;
        // Only the alpha changes; each sprite keeps its own tint.
        sprite->SetColor(sprite->color.WithAlpha(alpha));
    }
}

// Without a hero the scene ends through Finish and done is dropped. The old tween is killed first,
// or its own callback could still fire and run a step twice.
void CreativeManager::MoveHero(engine::Vec3 to, float seconds, engine::Ease ease,
                               std::function<void()> done) {
    HeroMain* h = hero();
    if (!h) return Finish();
    tween.Kill(false);
    // Keeps the hero's depth, so a waypoint's z can't change it.
    to.z = h->transform()->position().z;
    tween = engine::DOMove(h->transform(), to, seconds);
    tween.SetEase(ease).OnComplete(std::move(done));
}

// Uses the z it is given, so callers flatten the target first. Without a camera, done still runs.
void CreativeManager::MoveCamera(engine::Vec3 to, float seconds, engine::Ease ease,
                                 std::function<void()> done) {
    CameraMain* cam = camearMain();
    engine::Camera* camera = cam ? cam->Cam() : nullptr;
    if (!camera) {
        if (done) done();
        return;
    }
    tweenCamreMove.Kill(false);
    tweenCamreMove = engine::DOMove(camera->transform(), to, seconds);
    tweenCamreMove.SetEase(ease).OnComplete(std::move(done));
}

void CreativeManager::Later(float seconds, std::function<void()> fn) {
    tween.Kill(false);
    tween = engine::Tweens::DelayedCall(seconds, std::move(fn));
    tween.SetTarget(this);
}
