#pragma once
#include "game/actors/ActorRig.h"

class RigBase;

// The animation seam over a skeleton rig of the cast; without one it keeps the stand-in's timing.
class SkeletonRig : public ActorRig {
  public:
    engine::Handle<RigBase> rig;

    SkeletonRig() = default;
    SkeletonRig(const SkeletonRig&) = default;

    float SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                  EventCallback eventCallback = {}, float timeScale = 1, float mixDuration = 0) override;
    float DOAnimIdle(int trackIndex, bool loop, Callback callBack) override;
    void Fade(bool appear, float timeFade, Callback callback) override;
    void SetSkin(const std::vector<std::string>& lstSkin) override;
    bool HasAnim(const std::string& animationName) const override;
    void SetOrder(int order) override;
};
