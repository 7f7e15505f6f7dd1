/*
 * Ties the game's scenes, screens and scripted-session state together in one start-up routine. It
 * installs the play templates, registers the scenes with their builders, points play's hooks at
 * the screens, and adds the state fields and commands that scripts use. The fields written out
 * here look up their manager when read, so registering them needs no manager to exist yet.
 */
#include "game/scenes/GameScenes.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "game/data/DataManager.h"
#include "game/play/level/LevelSource.h"
#include "game/play/level/PlayTemplates.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/scenes/AdsScriptState.h"
#include "game/scenes/FrameScriptCommands.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSceneScreens.h"
#include "game/scenes/HintTemplates.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/LogoScene.h"
#include "game/scenes/ShowcaseTemplates.h"
#include "game/scenes/TutorialTemplates.h"
#include "game/scenes/WorkshopScene.h"
#include "game/scenes/WorldMapScene.h"
#include "game/screens/DailyFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/SpinFrame.h"

void RegisterGameScenes() {
    PlayTemplates::Install();
    RegisterGameScene();
    engine::SceneManager::RegisterScene(LogoScene::NAME, LogoScene::BUILD_INDEX, LogoScene::Build);
    engine::SceneManager::RegisterScene(HomeScene::NAME, HomeScene::BUILD_INDEX, HomeScene::Build);
    engine::SceneManager::RegisterScene(WorldMapScene::NAME, WorldMapScene::BUILD_INDEX,
                                        WorldMapScene::Build);
    // One builder makes the board first and its screens second, as both belong to the same scene.
    engine::SceneManager::RegisterScene(GameScene::NAME, GameScene::BUILD_INDEX, [](engine::Scene& scene) {
        GameScene::Build(scene);
        GameSceneScreens::Build(scene);
    });
    WorkshopScene::Register();
    GameSceneScreens::InstallPlayHooks();
    TutorialTemplates::Register();
    HintTemplates::Register();
    ShowcaseTemplates::Register();
    engine::ScriptRunner::RegisterStateField("frames", [] {
        nlohmann::json out = nlohmann::json::array();
        // With no manager the field is an empty array, not null.
        if (FrameManager::HasInstance())
            for (const std::string& name : FrameManager::Instance()->OpenFrameNames()) out.push_back(name);
        return out;
    });
    engine::ScriptRunner::RegisterStateField("daily", DailyFrame::State);
    engine::ScriptRunner::RegisterStateField("dailyCastle", LevelSource::State);
    engine::ScriptRunner::RegisterStateField("ads", AdsScriptState::State);
    engine::ScriptRunner::RegisterStateField("spin", SpinFrame::State);
    FrameScriptCommands::Register();
    // Maps item number to amount: a stack of item 3 holding 5 becomes {"3": 5}. Two stacks of one
    // item would leave just the later amount, and without a data manager the object is empty.
    engine::ScriptRunner::RegisterStateField("inventory", [] {
        nlohmann::json out = nlohmann::json::object();
        if (DataManager* dm = DataManager::Current())
            for (const ItemStack& s : dm->PlayerData().Eventory)
                out[std::to_string(static_cast<int>(s.ItemID()))] = s.Amount();
        return out;
    });
    // Null means there is no sound manager, while an empty audio source handle reads as not
    // playing. The return type is spelled out because nullptr and the braced object must both
    // become JSON.
    engine::ScriptRunner::RegisterStateField("music", []() -> nlohmann::json {
        if (!SoundManager::HasInstance()) return nullptr;
        SoundManager* s = SoundManager::Instance();
        const engine::AudioSource* source = s->musicAudioSource.Get();
        return {{"enabled", s->MusicEnabled()}, {"playing", source && source->isPlaying()}};
    });
    // Null means no player data; both branches are wrapped in json so that the conditional has one
    // type.
    engine::ScriptRunner::RegisterStateField("rated", [] {
        DataManager* dm = DataManager::Current();
        return dm ? nlohmann::json(dm->PlayerData().RateApp) : nlohmann::json(nullptr);
    });
    engine::ScriptRunner::RegisterStateField("skin", [] {
        DataManager* dm = DataManager::Current();
        return dm ? nlohmann::json(ToString(dm->PlayerData().SkinID)) : nlohmann::json(nullptr);
    });
}
