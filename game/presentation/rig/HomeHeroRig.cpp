/*
 * Shows the player's chosen skin with a random weapon and switches between random looping
 * animations. ChangeAnim starts an animation whose completed loops are counted by OnLoop; after
 * enough loops a delayed call leads back to ChangeAnim. While enabled, it also listens for skin
 * changes and dresses the rig again.
 */
#include "game/presentation/rig/HomeHeroRig.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/SkinItemData.h"

namespace {
const std::string& PickOne(const std::vector<std::string>& list) {
    static const std::string none;
    const std::string* one = engine::Random::Pick(list);
    return one ? *one : none;
}
}  // namespace

// The loop count and the pending tween are left out, so a copy runs its own cycle and cannot kill
// the original's wait.
HomeHeroRig::HomeHeroRig(const HomeHeroRig& o)
    : engine::Behaviour(o),
      rig(o.rig),
      timeDelay(o.timeDelay),
      timeDoAnim(o.timeDoAnim),
      lstAnim(o.lstAnim),
      skinWeapon(o.skinWeapon) {}

void HomeHeroRig::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &HomeHeroRig::OnSkinChange);
}

void HomeHeroRig::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &HomeHeroRig::OnSkinChange);
    // Stops a pending switch. After enabling again, the next completed loop finds the count still
    // reached and starts a new wait.
    tween.Kill(false);
}

void HomeHeroRig::Start() {
    ShowSkin();
    ChangeAnim();
}

void HomeHeroRig::OnSkinChange(const EventKey::EventSkinChange&) { ShowSkin(); }

void HomeHeroRig::ShowSkin() {
    RigUIBase* r = rig.Get();
    if (!r) return;
    std::string body = "skin/skin_00";
    if (DataManager* dm = DataManager::Current()) {
        ItemID id = dm->PlayerData().SkinID;
        if (const auto* item = dynamic_cast<const SkinItemData*>(dm->GetItemDataByID(id)))
            body = item->NameSkin();
    }
    std::vector<std::string> skins{body};
    // The weapon is picked anew on each call, so a skin change may also change the weapon.
    if (!skinWeapon.empty()) skins.push_back(PickOne(skinWeapon));
    r->SetSkin("Coppy", skins);
}

void HomeHeroRig::ChangeAnim() {
    curTime = 0;
    RigUIBase* r = rig.Get();
    if (!r) return;
    r->SetAnim(0, PickOne(lstAnim), true, [self = engine::Handle<HomeHeroRig>(this)]() {
        if (HomeHeroRig* h = self.Get()) h->OnLoop();
    });
}

void HomeHeroRig::OnLoop() {
    // With timeDoAnim 5, loops 1 to 4 return here and the fifth starts the wait of timeDelay; the
    // animation keeps looping until that ends.
    if (++curTime < timeDoAnim) return;
    // One wait per animation: restarting it on every later loop would keep any animation shorter than
    // the delay forever.
    if (tween.IsActive()) return;
    tween.Kill(false);
    tween = engine::Tweens::DelayedCall(
        timeDelay,
        [self = engine::Handle<HomeHeroRig>(this)]() {
            if (HomeHeroRig* h = self.Get()) h->ChangeAnim();
        },
        true);
    tween.SetTarget(this);
}
