/*
 * Exercises start-up from the driver that creates the managers, through the choice of the first
 * scene and the minimum loading time, to the faded scene change. The fixture registers empty
 * scenes, counts the LoadFinal event and builds the driver and the loader by hand. The tests
 * advance by frames or seconds and check the state between steps, so the exact number of frames is
 * part of the behaviour they fix.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/PlayerData.h"
#include "game/meta/CollectionController.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/screens/TextNotify.h"
#include "game/services/GameAds.h"
#include "game/startup/GameManager.h"
#include "game/startup/LoadingManager.h"
#include "game/startup/SceneManagerLoad.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// A count, not a flag, so that a test can tell one event from a repeated one.
struct LoadFinalCounter {
    int count = 0;
    void On(const EventKey::LoadFinal&) { ++count; }
};

class Marker : public Behaviour {
  public:
    // Shared by all markers and kept between tests, so a test has to zero it before it counts.
    static inline int starts = 0;
    void Start() override { ++starts; }
};

class StartupTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The element type is deduced from the first entry, which is why only that one spells out
        // std::pair.
        for (auto [name, index] : {std::pair{"Home", 1}, {"Game", 2}, {"Continents", 3}})
            SceneManager::RegisterScene(name, index, [](Scene&) {});
        EventDispatcher::AddListener(&finals, &LoadFinalCounter::On);
    }
    void TearDown() override {
        // The dispatcher was given the address of finals, a member of this fixture, so the
        // listeners must go before the fixture does.
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    GameManager* MakeDriver(std::vector<GameObject*> templates) {
        auto* go = GameObject::Create("GameManager");
        // The object stays inactive while the list is filled, so the driver begins with all its
        // managers in place.
        go->SetActive(false);
        auto* gm = go->AddComponent<GameManager>();
        for (auto* t : templates) gm->managers.push_back(t);
        go->SetActive(true);
        return gm;
    }
    SceneManagerLoad* MakeLoader() {
        auto* go = GameObject::Create("SceneManagerLoad");
        // Inactive until fade and background are set, because the loader's set-up uses them as
        // soon as the object is switched on: the fade image is already disabled when this returns,
        // with no frame run.
        go->SetActive(false);
        auto* loader = go->AddComponent<SceneManagerLoad>();
        auto* fadeGo = GameObject::Create("fade", go->transform());
        loader->fade = fadeGo->AddComponent<Image>();
        loader->fade->SetColor(Color(0, 0, 0, 0));
        loader->background = GameObject::Create("background", go->transform());
        go->SetActive(true);
        return loader;
    }
    LoadFinalCounter finals;
};
}  // namespace

// The shortest run of the driver: None until the first frame, Loaded after it, Started after the
// second. The event comes with Started, not with Loaded.
TEST_F(StartupTest, EmptyManagerListStillWaitsAFrame) {
    GameManager* gm = MakeDriver({});
    EXPECT_EQ(gm->State(), GameManager::States::None);
    Frames(1);
    EXPECT_EQ(gm->State(), GameManager::States::Loaded);
    EXPECT_EQ(finals.count, 0);
    Frames(1);
    EXPECT_EQ(gm->State(), GameManager::States::Started);
    EXPECT_EQ(finals.count, 1);
}

TEST_F(StartupTest, ManagersAreCreatedOnePerFrameAsChildrenAndSurviveSceneChanges) {
    auto a = GameObject::CreateTemplate("A");
    a->AddComponent<Marker>();
    auto b = GameObject::CreateTemplate("B");
    b->AddComponent<Marker>();
    Marker::starts = 0;
    // The driver gets bare pointers, so a and b must stay in scope while it creates its managers
    // from them.
    GameManager* gm = MakeDriver({a.get(), b.get()});
    Frames(1);  // Loaded, waiting a frame
    EXPECT_EQ(gm->transform()->childCount(), 0);
    Frames(1);
    EXPECT_EQ(gm->transform()->childCount(), 1);
    // The third frame creates B. A, made in the second, has had its Start by now and B has not,
    // hence two children but one start; B's Start and the event follow in the fourth frame.
    Frames(1);
    EXPECT_EQ(gm->transform()->childCount(), 2);
    EXPECT_EQ(Marker::starts, 1) << "each manager ran its set-up before the next is made";
    EXPECT_EQ(finals.count, 0);
    Frames(1);
    EXPECT_EQ(finals.count, 1);
    EXPECT_EQ(Marker::starts, 2);
    // Home is registered as an empty scene, so the driver and both children can only be there
    // afterwards by having outlived the change.
    SceneManager::LoadScene("Home");
    Frames(1);
    EXPECT_TRUE(Handle<GameManager>(gm));
    EXPECT_EQ(gm->transform()->childCount(), 2);
}

TEST_F(StartupTest, FirstSceneChoice) {
    auto* dmGo = GameObject::Create("DataManager");
    auto* dm = dmGo->AddComponent<DataManager>();
    // The number of starts decides first: on start 1 even level 5 goes to Continents. From the
    // second start the level decides, with 0 going to Game and 1 or more to Home.
    struct Case {
        int starts;
        int level;
        const char* expected;
    } cases[] = {{1, 0, "Continents"}, {1, 5, "Continents"}, {2, 0, "Game"}, {2, 1, "Home"}, {9, 30, "Home"}};
    for (auto& c : cases) {
        PlayerPrefs::SetInt("timestartgame", c.starts);
        dm->PlayerData().Level = c.level;
        EXPECT_EQ(LoadingManager::ChooseScene(), c.expected) << c.starts << " starts, level " << c.level;
    }
}

TEST_F(StartupTest, LoadingWaitsForTheLaterOfEventAndMinimumTime) {
    auto* dm = GameObject::Create("DataManager")->AddComponent<DataManager>();
    // Five starts and level 2 make Home the chosen scene, which the last check relies on.
    PlayerPrefs::SetInt("timestartgame", 5);
    dm->PlayerData().Level = 2;
    MakeLoader();
    GameManager* gm = MakeDriver({});
    auto* lm = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    // No minimum time is stored in the settings, so the value written here stands when the
    // component starts.
    lm->time = 1.0f;
    Frames(4);  // the driver is Started and the event has fired
    ASSERT_EQ(gm->State(), GameManager::States::Started);
    EXPECT_FALSE(SceneManagerLoad::Instance()->IsChanging()) << "no change before the minimum time";
    // The event has already fired, so passing the minimum time is all that was still missing for
    // the change to begin.
    Step(1.0f);
    EXPECT_TRUE(SceneManagerLoad::Instance()->IsChanging());
    // Two seconds leave room for the fade to black and the load that follows it.
    Step(2.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
}

// A build can shorten the minimum loading time through the settings; values out of range are clamped.
TEST_F(StartupTest, MinimumLoadingTimeComesFromTheSettings) {
    struct Case {
        float setting;
        float expected;
    };
    // 0.5 is in range and kept, -3 is raised to 0 and 1e9 is cut to MAX_TIME.
    for (Case c : {Case{0.5f, 0.5f}, Case{-3.0f, 0.0f}, Case{1e9f, LoadingManager::MAX_TIME}}) {
        PlayerPrefs::SetFloat(LoadingManager::MIN_TIME_KEY, c.setting);
        // The setting is read when the component starts, so each case needs a new object and a
        // frame before time is checked.
        auto* lm = GameObject::Create("Loading")->AddComponent<LoadingManager>();
        Frames(1);
        EXPECT_FLOAT_EQ(lm->time, c.expected) << c.setting;
        // The frame after Destroy lets the object go before the next case makes another one.
        Object::Destroy(lm->gameObject());
        Frames(1);
    }
    // Deleting the key sets up the default case and also keeps the last value from reaching later
    // tests.
    PlayerPrefs::DeleteKey(LoadingManager::MIN_TIME_KEY);
    auto* lm = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    Frames(1);
    EXPECT_FLOAT_EQ(lm->time, 7.0f) << "the default without a setting";
}

TEST_F(StartupTest, LoadTooLongWaitsForTheEvent) {
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    PlayerPrefs::SetInt("timestartgame", 5);
    // No driver exists yet, so nothing can raise the event. Stepping 0.5 s passes the 0.2 s
    // minimum, and the loader only logs that it is still waiting.
    MakeLoader();
    auto* lm = GameObject::Create("Loading")->AddComponent<LoadingManager>();
    lm->time = 0.2f;
    LogCapture log;
    Step(0.5f);
    EXPECT_TRUE(log.Contains("Load too long"));
    EXPECT_FALSE(SceneManagerLoad::Instance()->IsChanging());
    auto* gmGo = GameObject::Create("GameManager");
    // A driver with an empty list reaches Started, and raises the event, in two frames. The
    // minimum time is long past, so the change starts without a further wait.
    gmGo->AddComponent<GameManager>();
    Frames(4);
    EXPECT_TRUE(SceneManagerLoad::Instance()->IsChanging()) << "the change starts at the event";
}

TEST_F(StartupTest, SceneChangeFadesThenLoadsThenClears) {
    SceneManagerLoad* loader = MakeLoader();
    // The loader has to outlive the scene it replaces, because it still has to wait, hide its
    // background and fade in afterwards.
    DontDestroyOnLoad(loader->gameObject());
    EXPECT_FALSE(loader->fade->enabled()) << "the fade image starts switched off";
    EXPECT_TRUE(loader->background->activeSelf()) << "the background starts shown";
    LogCapture log;
    loader->LoadSceneAsyn("Game");
    EXPECT_TRUE(log.Contains("[LoadSceneAsyn] start load scene"));
    // At 0.25 s the fade is part of the way to black, and the old scene must stay until the screen
    // is covered.
    Step(0.25f);
    EXPECT_GT(loader->fade->color.a, 0.2f);
    EXPECT_LT(loader->fade->color.a, 1.0f);
    EXPECT_NE(SceneManager::GetActiveScene().name, "Game");
    // At 0.65 s in all the new scene is active, but the change is not finished.
    Step(0.4f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_FALSE(log.Contains("[LoadSceneAsyn] finish load scene")) << "waits timeDelay first";
    Step(0.6f);
    EXPECT_TRUE(log.Contains("[LoadSceneAsyn] finish load scene"));
    EXPECT_FALSE(loader->background->activeSelf());
    // The change counts as over here although the fade-in is still running, so IsChanging() being
    // false does not mean that the picture is clear.
    EXPECT_FALSE(loader->IsChanging());
    // The scene fades in from black rather than cutting in.
    const float fading = loader->fade->color.a;
    EXPECT_TRUE(loader->fade->gameObject()->activeSelf());
    EXPECT_GT(fading, 0.0f);
    Step(0.1f);
    EXPECT_LT(loader->fade->color.a, fading);
    // With the 0.1 s before it, this step goes past the end of the fade-in whatever its length.
    // The image ends switched off and fully transparent.
    Step(SceneManagerLoad::FADE_IN_SECONDS);
    EXPECT_FALSE(loader->fade->gameObject()->activeSelf());
    EXPECT_EQ(loader->fade->color, Color(0, 0, 0, 0));
}

// The game's own managers come in a few templates of independent ones: all are there, set up, a handful
// of frames after start-up begins, and the scene changer is still one of the driver's children.
TEST_F(StartupTest, TheGamesManagersAreReadyWithinAFewFrames) {
    const std::vector<GameObject*> templates = ManagerTemplates::All();
    GameManager* gm = MakeDriver(templates);
    // The limit of 60 makes a driver that never gets to Started fail the test instead of hanging
    // it.
    int frames = 0;
    while (gm->State() != GameManager::States::Started && frames < 60) Frames(1), ++frames;
    // One frame to reach Loaded, one for each template and one to reach Started: three templates
    // would take 5 frames. The limit of 6 below therefore allows at most four templates.
    EXPECT_EQ(frames, static_cast<int>(templates.size()) + 2);
    EXPECT_LE(frames, 6);
    EXPECT_TRUE(DataManager::HasInstance() && SoundManager::HasInstance() && GameAds::HasInstance() &&
                CollectionController::HasInstance() && TextNotify::HasInstance());
    ASSERT_TRUE(SceneManagerLoad::HasInstance());
    EXPECT_EQ(SceneManagerLoad::Instance()->transform()->parent(), gm->transform());
    // They are the test's own context's: registered by their creation, found without a search.
    ASSERT_TRUE(context.Has<DataManager>());
    EXPECT_TRUE(context.Get<DataManager>()->transform()->IsChildOf(gm->transform()));
    EXPECT_EQ(finals.count, 1);
}
