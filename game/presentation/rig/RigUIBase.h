#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/skeleton/SkeletonGraphic.h"

// One skeleton drawn on a screen canvas.
class RigUIBase : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    engine::Handle<engine::SkeletonGraphic> animmation;
    std::string animIdle;
    std::vector<std::string> ignoreSlots, lstSlotWeapon;
    Callback evtComplate;  // called once on the next completion, then cleared

    RigUIBase() = default;
    RigUIBase(const RigUIBase& other);

    engine::SkeletonGraphic* AnimSke() const { return animmation.Get(); }
    const std::string& StrAnimIdle() const { return animIdle; }

    // Always on track 0; callBack fires at the end of every loop.
    float SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack);
    float AnimIdle(int trackIndex, bool loop, Callback callBack);
    // Replaces the skin with the named one (or a composed one).
    void AddSkin(const std::string& skinAdd);
    void SetSkin(const std::string& skinName, const std::vector<std::string>& lstSkin);
    // The named skins the last SetSkin composed.
    const std::vector<std::string>& Skins() const { return skins; }
    void Stop();
    void SetSkinByColor(engine::Color color);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void HookState();
    const engine::AnimationState* hookedState = nullptr;
    std::vector<std::string> skins;
};
