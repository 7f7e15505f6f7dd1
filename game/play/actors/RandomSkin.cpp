/*
 * Takes the pick-up off the board, then changes the hero's skin and reports back.
 */
#include "game/play/actors/RandomSkin.h"

#include "engine/core/Random.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/Room.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/rig/HeroRig.h"

void RandomSkin::GetItem(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (::Room* r = Room()) r->RemoveChase(this);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero) EffectManager::SpawnThunder(hero->transform()->position() + engine::Vec3(0, 1.2f, 0));
    // The skin drawn with the move wins over a fresh pick, so the hero wears what was decided
    // then.
    const ItemID* id = drawn ? &*drawn : engine::Random::Pick(nameSkin);
    if (id && hero) {
        // The rig reloads after skinID is set.
        hero->skinID = *id;
        if (HeroRig* rig = hero->Hr_Rig()) rig->RealoadSkin();
    }
    if (callback) callback();
}
