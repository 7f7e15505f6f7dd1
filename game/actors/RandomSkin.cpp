/*
 * Collecting this item hides it, takes it off its room's chase list and gives the hero a random
 * skin from nameSkin. With no hero or an empty list the skin stays as it was, but the callback
 * still runs.
 */
#include "game/actors/RandomSkin.h"

#include "engine/core/Random.h"
#include "game/actors/HeroActorRig.h"
#include "game/actors/HeroMain.h"
#include "game/actors/PlayArt.h"
#include "game/level/GamePlayManager.h"
#include "game/level/Room.h"

namespace {
template <class T>
const T* PickOne(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void RandomSkin::GetItem(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (::Room* r = Room()) r->RemoveChase(this);
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (hero) PlayArt::Thunder(hero->transform()->position());
    if (const ItemID* id = PickOne(nameSkin); id && hero) {
        // Set before the reload, which builds the look from the hero's skin.
        hero->skinID = *id;
        if (HeroActorRig* rig = hero->Hr_Rig()) rig->RealoadSkin();
    }
    if (callback) callback();
}
