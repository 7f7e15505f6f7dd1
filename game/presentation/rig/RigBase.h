#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/skeleton/Delegate.h"
#include "engine/skeleton/Event.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tween.h"

// One skeleton in the game world: named animations on tracks with per-loop completion callbacks,
// composed skins, fades of the whole skeleton. The board's characters call it directly.
class RigBase : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const std::string&)>;
    using EntryEventCallback = std::function<void(engine::TrackEntry*, const engine::Event&)>;

    std::vector<std::string> idleAnimNames;

    engine::Handle<engine::SkeletonAnimation> animmation;
    engine::TrackEntry* trackEntry = nullptr;  // cleared when the runtime disposes it
    engine::TweenHandle tween;
    engine::Delegate<engine::TrackEntry*, const engine::Event&> AnimationEvent;

    RigBase() = default;
    RigBase(const RigBase& other);

    engine::SkeletonAnimation* Anim() const { return animmation.Get(); }

    virtual float SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                          EventCallback eventCallback = {}, float timeScale = 1, float mixDuration = 0);
    // The same with the runtime's entry and event in the event callback.
    virtual float SetAnimEntry(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                               EntryEventCallback eventCallback, float timeScale = 1, float mixDuration = 0);
    virtual float DOAnimIdle(int trackIndex, bool loop, Callback callBack);
    float SetTimeAnim(int trackIndex, const std::string& animationName, bool loop);
    virtual void Fade(bool appear, float timeFade, Callback callback);
    virtual bool HasAnim(const std::string& animationName) const;
    virtual void SetOrder(int order);
    virtual void SetSkin(const std::vector<std::string>& lstSkin);
    // A new skin of that name made of the named skins in order, applied with the slots reset.
    void SetSkin(const std::string& skinName, const std::vector<std::string>& lstSkin);
    void CheckPos();

    float SkeletonAlpha() const;
    void SetSkeletonAlpha(float value);
    float Alpha() const { return SkeletonAlpha(); }
    void SetAlpha(float value) { SetSkeletonAlpha(value); }

    static std::string GetAnimByEnemyAndWeapon(const std::string& enemyID, bool win,
                                               const std::string& weapon);

    // The animation last started on a track ("" when none).
    const std::string& CurrentAnim(int trackIndex = 0) const;
    const std::vector<std::string>& Skins() const { return skins; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

  protected:
    // Builds a skin named `name` from the skeleton data's skins, in order; unknown names are skipped.
    std::shared_ptr<engine::Skin> ComposeSkin(const std::string& name,
                                              const std::vector<std::string>& lstSkin) const;
    void ApplySkin(std::shared_ptr<engine::Skin> skin);
    void HookState();
    static void CallSoon(engine::Object* owner, Callback callBack);

  private:
    const engine::AnimationState* hookedState = nullptr;
    std::vector<std::string> trackNames;
    std::vector<std::string> skins;
    float alpha = 1;
};
