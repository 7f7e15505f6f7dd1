#include "game/scenes/ScreenScene.h"

#include "engine/object/GameObject.h"
#include "game/scenes/ConfirmTemplates.h"
#include "game/screens/BackKey.h"
#include "game/screens/ui/UIKit.h"
#include "game/screens/ui/UIPalette.h"

FrameManager* ScreenScene::BuildFrames(engine::RectTransform* canvas, FrameBase* firstFrame,
                                       const std::vector<FrameBase*>& frames) {
    engine::RectTransform* root = UIKit::Fill("FrameManager", canvas);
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
    engine::RectTransform* strip =
        UIKit::Rect("BannerArea", canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, UIKit::BANNER_HEIGHT});
    UIKit::AddImage(strip, nullptr, engine::Color(0.03f, 0.04f, 0.1f, 0.85f));
    engine::Text* t = UIKit::Label(strip, "ADVERTISEMENT", UIKit::SMALL * 0.7f, UIPalette::Muted(),
                                   engine::TextAnchor::MIDDLE_CENTER, false);
    t->SetAlpha(0.6f);
}
