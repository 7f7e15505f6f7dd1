/*
 * Registers the game scene and builds its objects in code: managers, cameras, input, play, effects
 * and the in-level advertisement view. RegisterGameScene must run before the scene can be loaded;
 * the scene manager then calls Build for it. Build goes from what others depend on to what uses
 * it, passing the camera to the input surface and zoom, and the input surface to the input
 * manager. The data manager outlives the scene, while the rest is made anew or, for the pool, when
 * there is none.
 */
#include "game/scenes/GameScene.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameContext.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayCast.h"
#include "game/play/input/CameraController2D.h"
#include "game/play/input/CameraMain.h"
#include "game/play/input/InputHero.h"
#include "game/play/input/InputManager.h"
#include "game/play/input/InputZoom.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/scenes/NativeAdTemplates.h"

namespace {
using engine::GameObject;

void EnsureManagers() {
    // Built while the scene's creation steps wait: registered at once, so the rest of the build finds them.
    GameContext& context = GameContext::Current();
    if (!DataManager::HasInstance()) {
        GameObject* go = GameObject::Create("DataManager");
        engine::DontDestroyOnLoad(go);
        context.Register(go->AddComponent<DataManager>());
    }
    // Runs on every build, also when the data manager was kept from an earlier scene.
    if (DataManager* data = DataManager::Instance()) data->Initialize();
    if (!PoolManager::HasInstance())
        context.Register(GameObject::Create("PoolManager")->AddComponent<PoolManager>());
}

// The main camera draws only the board's part of the screen; this one paints the HUD's bands first.
void BuildBackdrop() {
    auto* cam = GameObject::Create("Backdrop Camera")->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color::FromHex("12151F");
    // An empty mask means that this camera draws no objects, just its background colour.
    cam->cullingMask = 0;
    cam->depth = -1;
}

// Creates the camera object with its controller and wires both into CameraMain, which the input
// parts then use.
CameraMain* BuildCamera() {
    BuildBackdrop();
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, CameraMain::VALUE_AXIS_Z});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color::FromHex("1B1F2E");
    // The mask has the input layer's bit alone, so colliders on other layers do not take world
    // presses.
    go->AddComponent<engine::Physics2DRaycaster>()->eventMask = 1 << PlayCast::LAYER_INPUT;
    auto* controller = go->AddComponent<CameraController2D>();
    controller->targetCamera = cam;
    // Starts switched off, so the camera does not follow the controller until something enables
    // it.
    controller->SetEnabled(false);
    auto* main = go->AddComponent<CameraMain>();
    main->mainCamera = cam;
    main->controller = controller;
    return main;
}

InputHero* BuildInputSurface(CameraMain* camera) {
    // A collider that always covers the view, behind everything, so world presses reach the input.
    GameObject* go = GameObject::Create("InputSurface", camera->transform());
    // As a child of the camera the surface moves along with it, and the depth of 1000 keeps it
    // behind the board.
    go->transform()->SetLocalPosition({0, 0, 1000});
    go->layer = PlayCast::LAYER_INPUT;
    go->AddComponent<engine::BoxCollider2D>()->SetSize({100000, 100000});
    return go->AddComponent<InputHero>();
}
}  // namespace

void GameScene::Build(engine::Scene&) {
    EnsureManagers();
    CameraMain* camera = BuildCamera();
    InputHero* inputHero = BuildInputSurface(camera);
    GameObject* inputGo = GameObject::Create("InputManager");
    auto* zoom = inputGo->AddComponent<InputZoom>();
    zoom->cameraMain = camera;
    // Zooming also starts switched off; the input manager gets the reference below.
    zoom->SetEnabled(false);
    auto* input = inputGo->AddComponent<InputManager>();
    input->inputHero = inputHero;
    input->inputZoom = zoom;
    GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    effects->effectThunder = CastRigs::Effect(ParticleBurst::Kind::THUNDER);
    // The scripted sessions read the in-level view through the context; it goes with the scene.
    GameContext::Current().Register(NativeAdTemplates::InGameDisplay());
}

// Can be called again: the check keeps the scene from being registered twice, though the play
// classes are registered on each call.
void RegisterGameScene() {
    PlayCast::RegisterClasses();
    if (!engine::SceneManager::HasScene(GameScene::NAME)) {
        engine::SceneManager::RegisterScene(GameScene::NAME, GameScene::BUILD_INDEX, &GameScene::Build);
    }
}
