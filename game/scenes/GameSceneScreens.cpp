/*
 * Lays out the play scene's screens on one canvas and connects the end-of-level events to them.
 * Build() hands the frames to ScreenScene and then adds the banner area to the same canvas.
 * InstallPlayHooks() fills the shared PlayHooks with callbacks that push frames through the
 * FrameManager.
 */
#include "game/scenes/GameSceneScreens.h"

#include "engine/object/GameObject.h"
#include "game/play/actors/PlayHooks.h"
#include "game/scenes/HintTemplates.h"
#include "game/scenes/ScreenScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/SettingTemplates.h"
#include "game/scenes/ShopTemplates.h"
#include "game/screens/GameFrame.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/RateFrame.h"
#include "game/screens/VictoryFrame.h"
#include "game/ui/UIKit.h"

void GameSceneScreens::Build(engine::Scene&) {
    engine::RectTransform* canvas = UIKit::ScreenCanvas("GameCanvas", 10);
    ScreenScene::BuildFrames(
        canvas, ScreenTemplates::GameFrame(),
        {ScreenTemplates::GameFrame(), ScreenTemplates::VictoryFrame(), ScreenTemplates::LoserFrame(),
         ScreenTemplates::PopupRewardFrame(), ShopTemplates::BagFrame(), SettingTemplates::RateFrame(),
         SettingTemplates::RateFrameFake(), HintTemplates::HintOfferFrame()});
    ScreenScene::BannerArea(canvas);
}

// The callbacks capture nothing and look up the FrameManager when they fire, so they can be
// installed before a manager exists; with no manager they do nothing.
void GameSceneScreens::InstallPlayHooks() {
    PlayHooks& hooks = PlayHooks::Get();
    hooks.openVictory = [](int level, std::optional<CharStack> coin, std::optional<CharStack> gem) {
        FrameManager* m = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
        // The frame is pushed first because the rewards go to the object Push() returns; a null
        // result skips them.
        if (VictoryFrame* f = m ? m->Push<VictoryFrame>() : nullptr) f->OnShowReward(level, coin, gem);
    };
    hooks.openRate = [] {
        if (FrameManager* m = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr)
            m->Push<RateFrame>();
    };
    hooks.openDefeat = [] {
        if (FrameManager* m = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr)
            m->Push<LoserFrame>();
    };
}
