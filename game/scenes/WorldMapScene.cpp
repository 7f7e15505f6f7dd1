/*
 * Builds the world map screen: a canvas with the continents frame and banner area, then a separate
 * object carrying the ContinentsScene component. No first frame is named, hence the null.
 */
#include "game/scenes/WorldMapScene.h"

#include "engine/object/GameObject.h"
#include "game/scenes/ScreenScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/screens/ContinentsScene.h"
#include "game/ui/UIKit.h"

void WorldMapScene::Build(engine::Scene&) {
    engine::RectTransform* canvas = UIKit::ScreenCanvas("ContinentsCanvas", 0);
    ScreenScene::BuildFrames(canvas, nullptr, {ScreenTemplates::ContinentsFrame()});
    ScreenScene::BannerArea(canvas);
    engine::GameObject::Create("ContinentsScene")->AddComponent<ContinentsScene>();
}
