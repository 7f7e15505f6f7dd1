/*
 * Takes a notice from the pool, activates it and starts its float, returning null when the pool
 * gives none.
 */
#include "game/play/actors/HeroNotifySpawner.h"

#include "engine/object/GameObject.h"
#include "game/core/PoolExtension.h"
#include "game/play/level/GamePlayManager.h"

HeroNotify* HeroNotifySpawner::Spawner(engine::Vec3 position, const CharStack& stack,
                                       HeroNotify::TypeTextShow type) {
    HeroNotify* notify = PoolExtension::Spawn(textPref.Get());
    if (!notify) return nullptr;
    // With no current manager, the notice keeps the parent it came with.
    if (GamePlayManager* manager = GamePlayManager::Current())
        notify->transform()->SetParent(manager->transform(), true);
    notify->gameObject()->SetActive(true);
    notify->Show(stack, position, type);
    return notify;
}
