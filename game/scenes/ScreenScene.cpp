/*
 * Builds the frame manager that runs a scene's screens and reserves the strip for the banner.
 */
#include "game/scenes/ScreenScene.h"

#include "engine/object/GameObject.h"
#include "game/scenes/ConfirmTemplates.h"
#include "game/screens/BackKey.h"
#include "game/ui/UIKit.h"

FrameManager* ScreenScene::BuildFrames(engine::RectTransform* canvas, FrameBase* firstFrame,
                                       const std::vector<FrameBase*>& frames) {
    engine::RectTransform* root = UIKit::Fill("FrameManager", canvas);
    // The object stays inactive until the manager has its first frame, its list and the back key,
    // so nothing on it runs half set up. firstFrame is stored but not added to the list; a caller
    // that wants it there puts it in frames.
    root->gameObject()->SetActive(false);
    auto* manager = root->gameObject()->AddComponent<FrameManager>();
    manager->firstFrame = firstFrame;
    for (FrameBase* f : frames) manager->lstFrameCollectes.push_back(f);
    manager->lstFrameCollectes.push_back(ConfirmTemplates::ConfirmFrame());
    root->gameObject()->AddComponent<BackKey>()->manager = manager;
    root->gameObject()->SetActive(true);
    return manager;
}

void ScreenScene::BannerArea(engine::RectTransform* canvas) {
    // Kept clear for the ad network's banner, which draws itself above every canvas (BannerAdManager).
    UIKit::Rect("BannerArea", canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, UIKit::BANNER_HEIGHT});
}
