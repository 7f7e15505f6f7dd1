#include "game/scenes/GameSceneScreens.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/actors/PlayHooks.h"
#include "game/input/CameraMain.h"
#include "game/scenes/ScreenScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/screens/GameFrame.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/VictoryFrame.h"
#include "game/screens/ui/UIKit.h"
#include "game/screens/ui/UIPalette.h"

namespace {
void BuildMinimap(FrameManager* frames) {
    auto* hud = frames ? frames->GetFrame<GameFrame>() : nullptr;
    engine::RawImage* view = hud ? hud->gameObject()->GetComponentInChildren<engine::RawImage>(true) : nullptr;
    if (!view) return;
    engine::GameObject* go = engine::GameObject::Create("MinimapCamera");
    go->transform()->SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->depth = -10;
    cam->orthographicSize = 12;
    cam->backgroundColor = UIPalette::Night();
    cam->targetTexture = engine::Texture::CreateTarget(GameSceneScreens::MINIMAP_TEXTURE_SIZE,
                                                       GameSceneScreens::MINIMAP_TEXTURE_SIZE);

    if (!cam->targetTexture) engine::Debug::LogWarning("[GameFrame] no render texture for the minimap");
    view->texture = cam->targetTexture;
    if (CameraMain* main = engine::FindObjectOfType<CameraMain>(true)) main->miniMap = cam;
}
}  // namespace

void GameSceneScreens::Build(engine::Scene&) {
    engine::RectTransform* canvas = UIKit::ScreenCanvas("GameCanvas", 10);
    FrameManager* frames =
        ScreenScene::BuildFrames(canvas, ScreenTemplates::GameFrame(),
                                 {ScreenTemplates::GameFrame(), ScreenTemplates::VictoryFrame(),
                                  ScreenTemplates::LoserFrame(), ScreenTemplates::PopupRewardFrame()});
    BuildMinimap(frames);
    ScreenScene::BannerArea(canvas);
}

void GameSceneScreens::InstallPlayHooks() {
    PlayHooks& hooks = PlayHooks::Get();
    hooks.openVictory = [](int level, std::optional<CharStack> coin, std::optional<CharStack> gem) {
        FrameManager* m = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
        if (VictoryFrame* f = m ? m->Push<VictoryFrame>() : nullptr) f->OnShowReward(level, coin, gem);
    };
    hooks.openDefeat = [] {
        if (FrameManager* m = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr) m->Push<LoserFrame>();
    };
}
