/*
 * Collects the item, then hands the hero the drawn weapon, or a random one if none was drawn.
 */
#include "game/play/actors/RandomWeapon.h"

#include "engine/core/Random.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/Room.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/rig/HeroRig.h"

void RandomWeapon::GetItem(std::function<void()> callback) {
    // The base gets no callback, so the caller hears back once, after the weapon is given.
    CharItem::GetItem(nullptr);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero) EffectManager::SpawnThunder(hero->transform()->position() + engine::Vec3(0, 1.2f, 0));
    const ::CharID* id = drawn ? &*drawn : engine::Random::Pick(nameSkin);
    if (id && hero) {
        hero->weaponID = *id;
        hero->GetWeapon(*id, 0);
    }
    if (callback) callback();
}
