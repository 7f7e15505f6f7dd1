/*
 * Flies a pick-up to the hero after a delay. StartFlowPlayer arms a delayed call that sets
 * flowPlayer; Update then closes in on the hero, and on arrival adds one unit to the bag and
 * recycles the object.
 */
#include "game/play/actors/CharItemSpawner.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "game/core/PoolExtension.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroSound.h"
#include "game/play/level/GamePlayManager.h"

// The tween is left out, so a copy never holds the source's pending delay.
CharItemSpawner::CharItemSpawner(const CharItemSpawner& other)
    : CharBase(other), timeDelay(other.timeDelay), speed(other.speed), flowPlayer(other.flowPlayer) {}

HeroMain* CharItemSpawner::Hero() const { return GamePlayManager::CurrentHero(); }

void CharItemSpawner::StartFlowPlayer() {
    flowPlayer = false;
    tween.Kill(false);
    tween = engine::Tweens::DelayedCall(
        timeDelay,
        [self = engine::Handle<CharItemSpawner>(this)]() {
            if (CharItemSpawner* s = self.Get()) s->flowPlayer = true;
        },
        true);
    tween.SetTarget(this);
}

void CharItemSpawner::Update() {
    if (!flowPlayer) return;
    HeroMain* hero = Hero();
    if (!hero) return;
    const engine::Vec3 target = hero->transform()->position();
    const engine::Vec3 here = transform()->position();
    // A fraction of the remaining distance per call: at 0.5, a gap of 1 ends below 0.01 on the
    // seventh update.
    const float t = std::clamp(speed, 0.0f, 1.0f);
    const engine::Vec3 next = here + (target - here) * t;
    transform()->SetPosition(next);
    if (engine::Vec3::Distance(next, target) > 0.01f) return;
    flowPlayer = false;
    hero->AddItemOnBag(CharStack(CharID(), 1));
    if (HeroSound* sound = hero->Hr_Sound()) sound->PlaySoundGetItem();
    PoolExtension::Recycle(gameObject());
}

void CharItemSpawner::OnDisable() { tween.Kill(false); }
