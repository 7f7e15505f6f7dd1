/*
 * Runs the whole play scene under test. Start fills a DataManager, builds the scene and waits for
 * the hero; Tap, Swipe and DragHeroTo then act as a finger, and Settle steps frames until the hero
 * is ready again. Requests for screens and adverts end in the hooks set by SetUp, which record
 * them in the members at the bottom. Start has to run before the input helpers, which look up the
 * hero, rooms and input handler at each call and expect to find them.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayCast.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/input/CameraMain.h"
#include "game/play/input/InputHero.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "game/play/level/PlayTemplates.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"
#include "game/services/ConfigAds.h"
#include "game/services/GameServices.h"
#include "tests/game/play/level/LevelJson.h"
#include "tests/support/GameFixture.h"

// The "Game" scene over the real catalogues, with an inline layout as level 1 when a test gives one.
class PlayFixture : public testing_support::GameFixture, public LevelJson {
  protected:
    // The hooks go in after Reset and before any scene exists, so the recording versions are the
    // ones in force when Start builds it.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::Resources::Clear();
        EventDispatcher::Clear();
        PlayHooks::Reset();
        PlayHooks::Get().showNotice = [this](const std::string& t) { notices.push_back(t); };
        PlayHooks::Get().openDefeat = [this] { ++defeats; };
        PlayHooks::Get().openVictory = [this](int level, std::optional<CharStack> coin,
                                              std::optional<CharStack> gem) {
            victories.push_back(level);
            victoryCoin = coin;
            victoryGem = gem;
        };
        PlayHooks::Get().openRate = [this] { ++rates; };
        PlayHooks::Get().showInterstitial = [this](const std::string& p) {
            interstitials.push_back(p);
            return true;
        };
        ConfigAds quiet;
        quiet.TurnAdsStartGame = quiet.TurnAdsEndGame = quiet.TurnAdsInGame = false;
        GameServices::SetConfigAds(quiet);
        PlayCast::RegisterClasses();
        GameResources::RegisterBuilders();
        PlayTemplates::RegisterBuilders();
    }

    // The hooks capture this, so they are reset while the fixture still exists. They stay in force
    // during the base teardown, which runs first.
    void TearDown() override {
        GameFixture::TearDown();
        PlayHooks::Reset();
        EventDispatcher::Clear();
        engine::Resources::Clear();
    }

    // Builds the data manager (with the layout as level 1, when given) and the scene, then lets the
    // opening view finish.
    void Start(const nlohmann::json* layout = nullptr, int levelCounter = 0, bool settle = true) {
        // Player data and the extra level go into the manager before Initialize, and the scene is
        // built last, over data that is ready.
        engine::GameObject* dataGo = engine::GameObject::Create("DataManager");
        engine::DontDestroyOnLoad(dataGo);
        manager = dataGo->AddComponent<DataManager>();
        PlayerData player = PlayerData::CreateNew();
        player.Level = levelCounter;
        // Read once here, so a test must set showcase before calling Start.
        player.ShowCreative = !showcase;
        manager->SetPlayerData(player);
        if (layout) {
            // The manager receives a raw pointer into tmpl, so tmpl must stay alive for as long as
            // the manager can use that level.
            tmpl = LevelTemplateBuilder::Build(*layout, "test");
            manager->AddLevelGame(tmpl->GetComponent<LevelGame>());
        }
        manager->Initialize();
        // Without their rewards, fights with these five enemies bring no loot that a test would
        // have to allow for. An id with no EnemyNormal data is passed over.
        for (CharID id :
             {CharID::ENEMY0_0, CharID::ENEMY0_1, CharID::ENEMY0_2, CharID::ENEMY0_3, CharID::ENEMY9_0}) {
            if (auto* enemy = manager->GetDataByCharID<EnemyNormal>(id)) enemy->enemyReward = nullptr;
        }
        GameScene::Build(engine::SceneManager::GetActiveScene());
        if (settle) Settle(6);
    }

    // The real HUD on a screen of the reference size, shown (and listening for levels) from here.
    GameFrame* PushHud() {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("FrameManager");
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // The object stays inactive until its frame list is filled, so nothing that runs on
        // activation finds the list empty.
        go->SetActive(false);
        auto* frames = go->AddComponent<FrameManager>();
        frames->lstFrameCollectes.push_back(ScreenTemplates::GameFrame());
        go->SetActive(true);
        return frames->Push<GameFrame>();
    }

    GamePlayManager* Play() const { return GamePlayManager::Current(); }
    HeroMain* Hero() const { return GamePlayManager::CurrentHero(); }
    LevelGame* Level() const { return Play() ? Play()->CurrentLevel() : nullptr; }
    Room* RoomAt(int x, int y) const { return Level() ? Level()->GetRoomByIndex({x, y}) : nullptr; }
    InputHero* Input() const { return engine::FindObjectOfType<InputHero>(); }
    HeroMain::Status Status() const { return Hero() ? Hero()->STTHero() : HeroMain::Status::HELLO; }

    // Steps until the hero waits for input again (or the attempt has ended).
    void Settle(float maxSeconds = 15) {
        // Time is counted in steps of 1/60 second, so the default 15 allows about 900 frames. One
        // frame always passes before the status is read, giving a fresh tap the chance to start
        // its action. Running out of time is not reported; the caller has to check Status.
        for (float t = 0; t < maxSeconds; t += 1.0f / 60.0f) {
            Frames(1);
            const auto s = Status();
            if (Hero() && s != HeroMain::Status::ACTION && s != HeroMain::Status::HELLO &&
                s != HeroMain::Status::SELECT) {
                Frames(2);
                return;
            }
        }
    }

    // Steps until the attempt has been lost (the defeat screen asked for), as long as the real
    // animations of the lost fight take.
    void SettleDefeat(float maxSeconds = 8) {
        // Waits for the first defeat only: with one already counted, it returns without stepping a
        // frame.
        for (float t = 0; t < maxSeconds && defeats == 0; t += 1.0f / 60.0f) Frames(1);
    }

    // A tap, a swipe or a drag through the input's handlers, in world units.
    void Tap(engine::Vec2 world) {
        Input()->PointerDown(world);
        Input()->PointerUp(world);
    }
    void TapRoom(int x, int y) {
        const engine::Vec3 p = RoomAt(x, y)->transform()->position();
        Tap({p.x, p.y});
    }
    void Swipe(engine::Vec2 delta) {
        const engine::Vec2 start{0, 0};
        Input()->PointerDown(start);
        Input()->Drag(start + delta);
        Input()->PointerUp(start + delta);
    }
    void DragHeroTo(int x, int y) {
        const engine::Vec3 h = Hero()->transform()->position();
        // The press lands 1.25 units above the hero's position. Two short moves, to 0.3 and 0.8 on
        // the right, and one frame come before the jump to the room, so the drag is under way when
        // the finger gets there.
        const engine::Vec2 from{h.x, h.y + 1.25f};
        const engine::Vec3 t = RoomAt(x, y)->GlobalHeroPositon();
        Input()->PointerDown(from);
        Input()->Drag(from + engine::Vec2(0.3f, 0));
        Input()->Drag(from + engine::Vec2(0.8f, 0));
        Frames(1);
        Input()->Drag({t.x, t.y + 0.5f});
        Input()->PointerUp({t.x, t.y + 0.5f});
    }

    // Whether the record still owes the showcase opening.
    bool showcase = false;
    DataManager* manager = nullptr;
    std::unique_ptr<engine::GameObject> tmpl;
    std::vector<std::string> notices;
    std::vector<std::string> interstitials;
    std::vector<int> victories;
    std::optional<CharStack> victoryCoin, victoryGem;
    int defeats = 0;
    int rates = 0;
};
