/*
 * Exercises three ways to reach a single shared object: a component found in the scene, a
 * component copied from a resource template, and a data asset loaded from resources. Instance()
 * returns the remembered object or goes looking for it, and logs and returns null when it finds
 * none. HasInstance() only looks at the slot. The small classes at the top give each kind its own
 * slot, and awakes counts how often OnAwake ran.
 */
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/object/ActivationBatch.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonResource.h"
#include "game/core/SingletonSO.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Manager : public Singleton<Manager> {
  public:
    int awakes = 0;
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
// No test ever creates one, so its slot stays empty and a search has nothing to find.
class Unplaced : public Singleton<Unplaced> {};

class SingletonTest : public testing_support::EngineFixture {
  protected:
    void TearDown() override {
        // Templates and assets left behind would let a later test find what it expects to be
        // missing.
        Resources::Clear();
        EngineFixture::TearDown();
    }
};
}  // namespace

TEST_F(SingletonTest, FirstServesDuplicateWarnsAndIsDestroyed) {
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    LogCapture log;
    // Its Awake finds the slot taken, warns and marks its own object for destruction; the object
    // itself goes with the next frame.
    auto* second = GameObject::Create("second")->AddComponent<Manager>();
    EXPECT_TRUE(log.Contains(LogLevel::WARNING,
                             "[SINGLETON] There is more than one instance of class Manager in the scene!"));
    EXPECT_TRUE(second->gameObject()->IsPendingDestroy());
    Frames(1);
    // The duplicate's destruction leaves the survivor in the slot.
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
}

TEST_F(SingletonTest, InstanceBeforeCreationStepSkipsOnAwake) {
    auto* go = GameObject::Create("m");
    // An inactive object holds Awake back, which otherwise would run inside AddComponent.
    go->SetActive(false);
    auto* m = go->AddComponent<Manager>();
    go->SetActive(true);  // Awake runs here and claims the slot
    EXPECT_EQ(m->awakes, 1);
    Object::Destroy(go);
    // Destroying the holder empties the slot, so a new instance can claim it below.
    Frames(1);
    EXPECT_FALSE(Manager::HasInstance());

    // Found by a search first (as another object's Awake would during a scene build): its own
    // creation step later finds itself in the slot and does not run OnAwake.
    Manager* m2 = nullptr;
    {
        // Delays Awake until the scope ends. Inside it, Instance() has to search and puts m2 in
        // the slot, so the later Awake finds itself already there and skips OnAwake.
        ActivationBatch batch;
        m2 = GameObject::Create("m2")->AddComponent<Manager>();
        EXPECT_EQ(Manager::Instance(), m2);
    }
    EXPECT_EQ(m2->awakes, 0);
    EXPECT_EQ(Manager::Instance(), m2);
}

TEST_F(SingletonTest, MissingClassLogsAndYieldsNothing) {
    LogCapture log;
    // Must come before Instance(), whose failed search writes to the log.
    EXPECT_FALSE(Unplaced::HasInstance());
    EXPECT_EQ(log.Entries().size(), 0u) << "HasInstance never searches";
    EXPECT_EQ(Unplaced::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::ERROR, "[SINGLETON] The class Unplaced could not be found in the scene!"));
}

TEST_F(SingletonTest, ResourceSingletonIsCreatedFromItsTemplateOnce) {
    LogCapture log;
    // The failure is not remembered: once a template is registered, the same call succeeds.
    EXPECT_EQ(Lazy::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The prefab Lazy could not be found in resource folder!"));
    auto tmpl = GameObject::CreateTemplate("Lazy");
    tmpl->AddComponent<Lazy>();
    // The resource name has to equal the class name, as it is the key Instance() loads by.
    Resources::AddTemplate("Lazy", std::move(tmpl));
    Lazy* a = Lazy::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(Lazy::Instance(), a);
    // What is served is a live copy; the template itself stays in the resources.
    EXPECT_FALSE(a->gameObject()->IsTemplate());
}

TEST_F(SingletonTest, DataAssetSingletonLoadsFromResources) {
    LogCapture log;
    EXPECT_EQ(Config::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[SINGLETON] The asset Config could not be found in resource folder!"));
    // The asset too is looked up under its class name.
    Resources::AddAsset("Config", std::make_unique<Config>());
    ASSERT_NE(Config::Instance(), nullptr);
    EXPECT_EQ(Config::Instance()->value, 3);
}
