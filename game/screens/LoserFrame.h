#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ItemStack.h"
#include "game/screens/FrameBase.h"

// After the hero's death: revive for an advertisement, restart with a small gem consolation, or go home.
class LoserFrame : public FrameBase {
  public:
    engine::Handle<engine::Button> btn_Home;
    engine::Handle<engine::Button> btnRevive;
    engine::Handle<engine::Button> btnRestart;
    // Starting amounts; this and power are public and not const, so other code can replace them.
    ItemStack gem{ItemID::GEM, 2};
    int power = 5;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txtPower;
    engine::Handle<engine::Text> txtGem;
    std::shared_ptr<engine::AudioClip> sound;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void BtnHome();
    void BtnRevive();
    void BtnRestart();

    // The record's name for the consolation while this screen offers it (Wallet).
    static constexpr const char* OFFER = "Defeat";

    // Storage counts levels from zero, the title from one: 0 gives "Level 1" and 9 gives "Level
    // 10".
    static std::string LevelTitle(int storedLevel) { return "Level " + std::to_string(storedLevel + 1); }
};
