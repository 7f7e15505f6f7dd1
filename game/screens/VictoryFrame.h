#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/LevelReward.h"
#include "game/play/actors/CharStack.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/screens/FrameBase.h"
#include "game/screens/ItemStackView.h"

// The level reward after a win: coins and gems, credited the moment the player continues.
class VictoryFrame : public FrameBase {
  public:
    engine::Handle<engine::Button> btn_Home;
    engine::Handle<engine::Button> btn_BtnNextLevel;
    engine::Handle<engine::Button> btn_Ads;
    engine::Handle<engine::Image> iconAds;
    engine::Handle<engine::GameObject> txtNoAds;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Handle<ItemStackView> itemStackCoinView;
    engine::Handle<ItemStackView> itemStackGemView;
    // The chest on the card; its animation is named by the reward kind.
    engine::Handle<RigUIBase> rigChestGem;
    std::string animCoin;
    std::string animGem;
    bool showNormal = false;
    engine::TweenHandle tweenNext;
    // The chest animation playing now (animCoin or animGem).
    std::string chestAnim;

    void Awake() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void OnShowReward(int level, std::optional<CharStack> charCoinStack,
                      std::optional<CharStack> charGemStack);
    static constexpr const char* LEAVE_QUESTION = "LEAVE WITHOUT YOUR REWARD?";

    void Btn_Home();
    void Btn_NextLevel();
    void GetBonusReward();

    static int CoinReward(int level, int bagCoins) { return LevelReward::Coins(level, bagCoins); }
    // Home: the player leaves the shown reward behind.
    static void ForfeitReward();

  private:
    // Locks the buttons, credits `creditFactor` times the reward on offer at once, then brings the
    // currency panel in, flies both rewards doubled and starts the next level.
    void Claim(int creditFactor);
    void PlayChest(const std::string& anim);
};
