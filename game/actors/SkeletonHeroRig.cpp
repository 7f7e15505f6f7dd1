/*
 * Puts an attached HeroRig behind the HeroActorRig interface. While the handle resolves, calls go
 * to that rig; otherwise the HeroActorRig version runs, so callers need not know which one is
 * active. Track names and skins are also recorded on this side, which keeps the inherited state in
 * step with what the attached rig was told to show.
 */
#include "game/actors/SkeletonHeroRig.h"

#include "game/presentation/rig/HeroRig.h"

// The animation names are copied once, so later changes in heroRig are not followed. Passing null
// detaches the rig but keeps the names copied before.
void SkeletonHeroRig::Attach(HeroRig* heroRig) {
    rig = heroRig;
    if (!heroRig) return;
    idleAnimNames = heroRig->idleAnimNames;
    animRun = heroRig->animRun;
    animSelect_Drop = heroRig->animSelect_Drop;
    animSelect = heroRig->animSelect;
    animSelect_End = heroRig->animSelect_End;
    animGetItemWeapon = heroRig->animGetItemWeapon;
    animGetItem = heroRig->animGetItem;
    animSavePrincess = heroRig->animSavePrincess;
    teleAfter = heroRig->teleAfter;
    teleBefor = heroRig->teleBefor;
    animPower = heroRig->animPower;
    animGetDame = heroRig->animGetDame;
    lstAnimWin = heroRig->lstAnimWin;
    lstAnimLoser = heroRig->lstAnimLoser;
    animNOR_NOR_TOP = heroRig->animNOR_NOR_TOP;
    animNOR_NOR_BOT = heroRig->animNOR_NOR_BOT;
    animNOR_NOR_RIGHT = heroRig->animNOR_NOR_RIGHT;
    animNOR_NOR_LEFT = heroRig->animNOR_NOR_LEFT;
}

float SkeletonHeroRig::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                               EventCallback eventCallback, float timeScale, float mixDuration) {
    // The handle is resolved on every call, since the rig can disappear between calls.
    HeroRig* r = rig.Get();
    if (!r)
        return HeroActorRig::SetAnim(trackIndex, animationName, loop, std::move(callBack),
                                     std::move(eventCallback), timeScale, mixDuration);
    // Recorded before forwarding, so a name set by a callback that runs inside the call is not
    // overwritten.
    TrackAt(trackIndex).name = animationName;
    return r->SetAnim(trackIndex, animationName, loop, std::move(callBack), std::move(eventCallback),
                      timeScale, mixDuration);
}

float SkeletonHeroRig::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    HeroRig* r = rig.Get();
    if (!r) return HeroActorRig::DOAnimIdle(trackIndex, loop, std::move(callBack));
    const float d = r->DOAnimIdle(trackIndex, loop, std::move(callBack));
    // The attached rig chooses the idle animation itself, so its name can only be read back after
    // the call.
    TrackAt(trackIndex).name = r->CurrentAnim(trackIndex);
    return d;
}

void SkeletonHeroRig::Fade(bool appear, float timeFade, Callback callback) {
    // Only one of the two rigs fades and receives the callback.
    if (HeroRig* r = rig.Get()) return r->Fade(appear, timeFade, std::move(callback));
    HeroActorRig::Fade(appear, timeFade, std::move(callback));
}

void SkeletonHeroRig::SetSkin(const std::vector<std::string>& lstSkin) {
    if (HeroRig* r = rig.Get()) {
        // Keeps the inherited list equal to the skins sent to the attached rig.
        skins = lstSkin;
        return r->SetSkin(lstSkin);
    }
    HeroActorRig::SetSkin(lstSkin);
}

void SkeletonHeroRig::SetOrder(int order) {
    if (HeroRig* r = rig.Get()) return r->SetOrder(order);
    HeroActorRig::SetOrder(order);
}

// Follows SetAnim: the name is recorded here, and the position caching is left wholly to the rig
// that plays the animation.
float SkeletonHeroRig::SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop,
                                            Callback callBack, EventCallback eventCallback, float timeScale,
                                            float mixDuration, bool cacheX, bool cacheY, bool die) {
    HeroRig* r = rig.Get();
    if (!r) {
        return HeroActorRig::SetAnimCachePosition(trackIndex, animationName, loop, std::move(callBack),
                                                  std::move(eventCallback), timeScale, mixDuration, cacheX,
                                                  cacheY, die);
    }
    TrackAt(trackIndex).name = animationName;
    return r->SetAnimCachePosition(trackIndex, animationName, loop, std::move(callBack),
                                   std::move(eventCallback), timeScale, mixDuration, cacheX, cacheY, die);
}

void SkeletonHeroRig::RealoadSkin() {
    HeroRig* r = rig.Get();
    if (!r) return HeroActorRig::RealoadSkin();
    // Refreshes the list on this side first; the attached rig then reloads by its own means and is
    // not handed this list.
    skins = GetCurrentSkin();
    r->RealoadSkin();
}
