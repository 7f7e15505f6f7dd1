/*
 * Registers three preview scenes for the ad overlays. Each one builds a camera and a captioned
 * canvas, puts an ad or the consent dialog in place, and then ensures that the overlay exists. The
 * ads come from ShowPreview(), so no SDK start-up or load has to happen first.
 */
#include "sdk/AdGallery.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdMediation.h"
#include "sdk/AdOverlay.h"
#include "sdk/ConsentDialog.h"

namespace sdk {

namespace {
using namespace engine;

// A game-like screen under the overlay, so the screenshot shows what the overlay covers.
void Backdrop(const char* caption) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::FromHex("2B3A67");
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>()->UpdateRootLayout();
    // The cast holds because the object is created with a RectTransform as its transform.
    auto* rt = static_cast<RectTransform*>(
        GameObject::Create<RectTransform>("Caption", canvasGo->transform())->transform());
    rt->Place({0.5f, 0}, {0.5f, 0}, {0, 60}, {1000, 80});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(caption);
    t->fontSize = 40;
}

void Show(FullScreenAd::Format format, const char* placement, const char* caption) {
    Backdrop(caption);
    // The ad is made current before the overlay is ensured, so the overlay has something to show
    // from the start.
    AdMediation::ShowPreview(format, placement);
    AdOverlay::Ensure();
}
}  // namespace

void AdGallery::Register() {
    // Each name is checked separately, so a repeated Register() call does not register a scene
    // twice.
    if (!SceneManager::HasScene("ads"))
        SceneManager::RegisterScene("ads", 101, [](Scene&) {
            Show(FullScreenAd::Format::INTERSTITIAL, "game_win", "interstitial over the game");
        });
    if (!SceneManager::HasScene("ads_rewarded"))
        SceneManager::RegisterScene("ads_rewarded", 102, [](Scene&) {
            Show(FullScreenAd::Format::REWARDED, "Victory", "rewarded over the game");
        });
    if (!SceneManager::HasScene("ads_consent"))
        SceneManager::RegisterScene("ads_consent", 103, [](Scene&) {
            Backdrop("consent over the game");
            // The dialog is not a full-screen ad, so this scene calls Backdrop() itself instead of
            // going through Show().
            ConsentDialog::Open(ConsentDialog::Kind::CONSENT, nullptr);
            AdOverlay::Ensure();
        });
}

}  // namespace sdk
