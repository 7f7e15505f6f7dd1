/*
 * Holds a canvas skeleton, the animation names for its coin, gem and chest looks, and one pending
 * completion callback.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/skeleton/SkeletonGraphic.h"

// A screen skeleton showing a reward pile or a chest.
class ItemUiBase : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    engine::Handle<engine::SkeletonGraphic> animmation;
    std::string coinIdle, gemIdle, pCoinIdle, pGemIdle, chestGold, chestGem;
    // Runs once at the next completion and is then cleared. Disabling or destroying the component
    // drops it without running it.
    Callback evtComplete;

    ItemUiBase() = default;
    // Copies the skeleton handle and names, but not the pending callback or hookedState, so the
    // copy attaches its own listener.
    ItemUiBase(const ItemUiBase& other);

    engine::SkeletonGraphic* AnimSke() const { return animmation.Get(); }
    const std::string& StrCoinIdle() const { return coinIdle; }
    const std::string& StrGemIdle() const { return gemIdle; }
    const std::string& StrPCoinIdle() const { return pCoinIdle; }
    const std::string& StrPGemIdle() const { return pGemIdle; }
    const std::string& StrChestGoldIdle() const { return chestGold; }
    const std::string& StrChestGemIdle() const { return chestGem; }

    float SetAnim(const std::string& animationName, bool loop, Callback callBack);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void HookState();
    // Used only for comparison, to tell whether the present state already has the listener.
    const engine::AnimationState* hookedState = nullptr;
};
