/*
 * Builds the loading screen and starts the game's managers behind it. The canvas gets the
 * pictures, title, progress bar and tip, with LoadingBar driving the bar and LoadingArt releasing
 * the pictures. After that come the LoadingManager, an optional StartupTimer and the GameManager,
 * which receives the manager templates in the order ManagerTemplates lists them.
 */
#include "game/scenes/LogoScene.h"

#include "engine/object/GameObject.h"
#include "game/scenes/LoadingArt.h"
#include "game/scenes/LoadingBar.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/StartupTimer.h"
#include "game/startup/GameManager.h"
#include "game/startup/LoadingManager.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

using engine::RectTransform;

void LogoScene::Build(engine::Scene&) {
    RectTransform* canvas = UIKit::ScreenCanvas("LoadingCanvas", 0);
    UIKit::AddImage(UIKit::Fill("Sky", canvas), SceneArt::Sky())->envelopeAspect = true;
    UIKit::AddImage(UIKit::Rect("Castle", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 900}),
                    SceneArt::CastleView());
    RectTransform* title = UIKit::Rect("Title", canvas, {0.5f, 1}, {0.5f, 1}, {0, -260}, {1000, 220});
    engine::Text* t = UIKit::Label(title, "PARAPET", UIKit::TITLE * 1.4f, UIPalette::Gold());
    t->outlineWidth = 12;
    RectTransform* sub = UIKit::Rect("Subtitle", canvas, {0.5f, 1}, {0.5f, 1}, {0, -480}, {1000, 80});
    UIKit::Label(sub, "CASTLE OF A HUNDRED ROOMS", UIKit::SMALL, UIPalette::Text());

    RectTransform* track = UIKit::Rect("Bar", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {820, 70});
    UIKit::AddImage(track, SceneArt::BarTrack());
    RectTransform* fillRt = UIKit::Fill("Fill", track, 10, 12, 10, 12);
    engine::Image* fill = UIKit::AddImage(fillRt, SceneArt::BarFill());
    // The bar grows by fill amount, not by resizing, so it starts at 0; keeping the picture's own
    // aspect could stop it from spanning the track.
    fill->type = engine::Image::Type::FILLED;
    fill->preserveAspect = false;
    fill->SetFillAmount(0);
    RectTransform* label = UIKit::Rect("Label", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 430}, {820, 80});
    engine::Text* text = UIKit::Label(label, "LOADING 0%", UIKit::BODY, UIPalette::Text());
    auto* bar = canvas->gameObject()->AddComponent<LoadingBar>();
    bar->fill = fill;
    bar->label = text;
    // Sits on the canvas because it releases the images found beneath its own object, here the sky
    // and castle as well as the bar.
    canvas->gameObject()->AddComponent<LoadingArt>();
    RectTransform* tip = UIKit::Rect("Tip", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {960, 80});
    UIKit::Label(tip, "Beat only the weaker foes - then take their power!", UIKit::SMALL, UIPalette::Muted(),
                 engine::TextAnchor::MIDDLE_CENTER, false);

    engine::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    if (StartupTimer::Enabled()) engine::GameObject::Create("StartupTimer")->AddComponent<StartupTimer>();

    engine::GameObject* driver = engine::GameObject::Create("GameManager");
    // The driver stays inactive until its list is complete: an active one could start GameManager
    // with no managers to create.
    driver->SetActive(false);
    auto* gm = driver->AddComponent<GameManager>();
    for (engine::GameObject* tmpl : ManagerTemplates::All()) gm->managers.push_back(tmpl);
    driver->SetActive(true);
}
