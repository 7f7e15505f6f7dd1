/*
 * Checks how three kinds of singleton find their one instance. A scene singleton enters itself
 * into the current GameContext during its creation step, or is registered there by hand; a
 * resource singleton is created from a template in Resources; a data asset singleton is loaded
 * from there. The tests follow the slot through duplicates, destruction, scene loads and a change
 * of context, and read the log to tell a reported miss from a silent one.
 */
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/object/ActivationBatch.h"
#include "engine/object/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameContext.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonResource.h"
#include "game/core/SingletonSO.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class Manager : public Singleton<Manager> {
  public:
    int awakes = 0;
    // Runs when the creation step puts this object into an empty slot, so awakes tells a manager
    // that registered itself (1) from one registered from outside (0).
    void OnAwake() override { ++awakes; }
};
class Lazy : public SingletonResource<Lazy> {
  public:
    int awakes = 0;
    void OnAwake() override { ++awakes; }
};
class Config : public SingletonSO<Config> {
  public:
    int value = 3;
};
class Unplaced : public Singleton<Unplaced> {};
class Plain : public Behaviour {};

class SingletonTest : public testing_support::GameFixture {
  protected:
    void TearDown() override {
        // Resources is reached through static calls, so what one test adds would otherwise be
        // found by the next.
        Resources::Clear();
        GameFixture::TearDown();
    }
};
}  // namespace

TEST_F(SingletonTest, FirstServesDuplicateWarnsAndIsDestroyed) {
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    LogCapture log;
    auto* second = GameObject::Create("second")->AddComponent<Manager>();
    EXPECT_TRUE(log.Contains(LogLevel::WARNING,
                             "[SINGLETON] There is more than one instance of class Manager in the scene!"));
    // The duplicate is only marked at this point; the object itself goes with the frame below.
    EXPECT_TRUE(second->gameObject()->IsPendingDestroy());
    Frames(1);
    // The duplicate's destruction leaves the survivor in the slot.
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonTest, InstanceBeforeCreationStepIsNotFoundBySearch) {
    // Asked for before its creation step ran (as another object's Awake would during a scene build), a
    // manager is not there: nothing searches the scene. Its creation step then registers it.
    Manager* m = nullptr;
    {
        // Holds back the creation steps of objects made in this block and runs them at the closing
        // brace.
        ActivationBatch batch;
        m = GameObject::Create("m")->AddComponent<Manager>();
        LogCapture log;
        EXPECT_EQ(Manager::Instance(), nullptr);
        EXPECT_TRUE(
            log.Contains(LogLevel::ERROR, "[SINGLETON] The class Manager could not be found in the scene!"));
    }
    EXPECT_EQ(m->awakes, 1);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, RegisteredByStartUpBeforeItsCreationStepSkipsOnAwake) {
    // Start-up may register what it creates at once: the creation step then finds itself serving.
    Manager* m = nullptr;
    {
        ActivationBatch batch;
        m = GameObject::Create("m")->AddComponent<Manager>();
        // Fills the slot ahead of the creation step, which then leaves OnAwake out; work placed in
        // OnAwake does not happen for a manager registered this way.
        context.Register(m);
        EXPECT_EQ(Manager::Instance(), m);
    }
    EXPECT_EQ(m->awakes, 0);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, RegisteredManagerIsFoundOutsideAnyScene) {
    // A template is in no loaded scene, so no scene search could ever find it; the context does.
    auto tmpl = GameObject::CreateTemplate("Manager");
    auto* m = tmpl->AddComponent<Manager>();
    ASSERT_EQ(FindObjectOfType<Manager>(true), nullptr);
    LogCapture log;
    context.Register(m);
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, DestroyedManagerResolvesToNull) {
    // A scene singleton unregisters itself; a plain component registered by its scene is held by a
    // handle and reads as missing once destroyed all the same.
    auto* m = GameObject::Create("m")->AddComponent<Manager>();
    auto* plain = GameObject::Create("display")->AddComponent<Plain>();
    context.Register(plain);
    ASSERT_EQ(Manager::Instance(), m);
    ASSERT_EQ(context.Get<Plain>(), plain);
    Object::Destroy(m->gameObject());
    Object::Destroy(plain->gameObject());
    Frames(1);
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(context.Get<Plain>(), nullptr);
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::ERROR, "[SINGLETON] The class Manager could not be found in the scene!"));
}

TEST_F(SingletonTest, SceneLoadsLeaveNoStaleManager) {
    // Each scene brings its own manager (and a registered plain component); the last one loaded serves.
    SceneManager::RegisterScene("One", 1, [](Scene&) {
        GameObject::Create("m")->AddComponent<Manager>();
        GameContext::Current().Register(GameObject::Create("display")->AddComponent<Plain>());
    });
    SceneManager::RegisterScene("Two", 2, [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
    LogCapture log;
    std::vector<Handle<Manager>> served;
    // Both scenes are built twice, so each load after the first has an earlier manager to replace.
    for (const char* scene : {"One", "Two", "One", "Two"}) {
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Frames(1);
        Manager* m = Manager::Instance();
        ASSERT_NE(m, nullptr) << scene;
        EXPECT_EQ(m->awakes, 1) << scene;
        EXPECT_EQ(m->gameObject()->rootList(), &SceneManager::GetActiveScene()) << scene;
        // Scene One alone registers a Plain, so the entry has to read as missing after each load
        // of Two.
        EXPECT_EQ(context.Has<Plain>(), std::string(scene) == "One") << scene;
        // By the fourth load this checks three handles: no manager of an earlier load lives on.
        for (const Handle<Manager>& earlier : served) EXPECT_FALSE(earlier) << scene;
        served.push_back(m);
    }
    // The old manager has to leave the slot before the new one is created, or the new one would be
    // taken for a duplicate and destroyed.
    EXPECT_FALSE(log.Contains(LogLevel::WARNING, "more than one instance"));
}

TEST_F(SingletonTest, EachContextHoldsItsOwnManagers) {
    auto* m = GameObject::Create("m")->AddComponent<Manager>();
    {
        GameContext other;
        // From here registrations go to the other context, so the second manager meets an empty
        // slot and is not treated as a duplicate.
        GameContext::Use(&other);
        EXPECT_FALSE(Manager::HasInstance());
        auto* second = GameObject::Create("second")->AddComponent<Manager>();
        EXPECT_EQ(Manager::Instance(), second) << "a second context takes a manager of its own";
        EXPECT_EQ(second->awakes, 1);
    }  // a context going away takes itself back
    EXPECT_NE(&GameContext::Current(), nullptr);
    // Choosing the fixture's context again brings the first manager back: the slot belongs to the
    // context, not to the class.
    GameContext::Use(&context);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, MissingClassLogsAndYieldsNothing) {
    LogCapture log;
    EXPECT_FALSE(Unplaced::HasInstance());
    EXPECT_EQ(log.Entries().size(), 0u) << "HasInstance never searches";
    EXPECT_EQ(Unplaced::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::ERROR, "[SINGLETON] The class Unplaced could not be found in the scene!"));
}

TEST_F(SingletonTest, ResourceSingletonIsCreatedFromItsTemplateOnce) {
    LogCapture log;
    // The failed lookup is not remembered: the same call works once the template has been added
    // below.
    EXPECT_EQ(Lazy::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The prefab Lazy could not be found in resource folder!"));
    auto tmpl = GameObject::CreateTemplate("Lazy");
    tmpl->AddComponent<Lazy>();
    Resources::AddTemplate("Lazy", std::move(tmpl));
    Lazy* a = Lazy::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(Lazy::Instance(), a);
    // What serves is a live copy, not the template that was added.
    EXPECT_FALSE(a->gameObject()->IsTemplate());
}

TEST_F(SingletonTest, DataAssetSingletonLoadsFromResources) {
    LogCapture log;
    EXPECT_EQ(Config::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The asset Config could not be found in resource folder!"));
    // Resources takes over ownership of the asset, and the key given here is the class name that
    // the lookup asks for.
    Resources::AddAsset("Config", std::make_unique<Config>());
    ASSERT_NE(Config::Instance(), nullptr);
    EXPECT_EQ(Config::Instance()->value, 3);
}
