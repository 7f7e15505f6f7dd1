/*
 * Fills the home canvas with the main menu and the frames it leads to, then adds the banner area.
 * The home frame is fetched once, so the same object is both the separately passed frame and the
 * first of the list.
 */
#include "game/scenes/HomeScene.h"

#include "game/scenes/QuestScreenTemplate.h"
#include "game/scenes/RewardTemplates.h"
#include "game/scenes/ScreenScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/SettingTemplates.h"
#include "game/scenes/ShopTemplates.h"
#include "game/ui/UIKit.h"

void HomeScene::Build(engine::Scene&) {
    engine::RectTransform* canvas = UIKit::ScreenCanvas("HomeCanvas", 0);
    FrameBase* home = ScreenTemplates::HomeFrame();
    ScreenScene::BuildFrames(
        canvas, home,
        {home, ScreenTemplates::CastleFrame(), ScreenTemplates::EventFrame(), ShopTemplates::ShopFrame(),
         RewardTemplates::DailyFrame(), QuestScreenTemplate::QuestFrame(), RewardTemplates::SpinFrame(),
         SettingTemplates::SettingFrame(), ShopTemplates::ADShopFrame()});
    ScreenScene::BannerArea(canvas);
}
