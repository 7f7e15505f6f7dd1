#pragma once
#include "game/actors/HeroActorRig.h"

class HeroRig;

// The hero's animation seam over the cast's hero rig (its overlay and root motion); without one it
// keeps the stand-in's timing.
class SkeletonHeroRig : public HeroActorRig {
  public:
    engine::Handle<HeroRig> rig;

    SkeletonHeroRig() = default;
    SkeletonHeroRig(const SkeletonHeroRig&) = default;

    // Takes the animation names the cast's rig was configured with.
    void Attach(HeroRig* heroRig);

    float SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                  EventCallback eventCallback = {}, float timeScale = 1, float mixDuration = 0) override;
    float DOAnimIdle(int trackIndex, bool loop, Callback callBack) override;
    void Fade(bool appear, float timeFade, Callback callback) override;
    void SetSkin(const std::vector<std::string>& lstSkin) override;
    void SetOrder(int order) override;
    float SetAnimCachePosition(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                               EventCallback eventCallback, float timeScale, float mixDuration, bool cacheX,
                               bool cacheY, bool die) override;
    void RealoadSkin() override;
};
