/*
 * Drives object pooling through PoolExtension, with a PoolManager placed in the scene and a
 * template that carries a Chime. The first Spawn of a template builds its pool, Recycle hands a
 * copy back as idle, and later spawns take idle copies before making new ones. Chime counts the
 * spawn and recycle calls of its copies together, and SetUp zeroes those counts.
 */
#include <gtest/gtest.h>

#include "game/core/IPoolable.h"
#include "game/core/PoolExtension.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class Chime : public Behaviour, public IPoolable {
  public:
    static inline int plays = 0;
    static inline int recycles = 0;
    void OnSpawned() override { ++plays; }
    void OnRecycled() override { ++recycles; }
};

class PoolManagerTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject::Create("pools")->AddComponent<PoolManager>();
        tmpl = GameObject::CreateTemplate("effect");
        tmpl->AddComponent<Chime>();
        Chime::plays = Chime::recycles = 0;
    }
    std::unique_ptr<GameObject> tmpl;
};
}  // namespace

TEST_F(PoolManagerTest, FirstSpawnMakesFourAndAFifthIsNew) {
    GameObject* first = PoolExtension::Spawn(tmpl.get());
    const auto* pool = PoolManager::GetPool(tmpl.get());
    ASSERT_NE(pool, nullptr);
    // Four copies exist after the first spawn, one out and three idle. The four spawns below use
    // up those three and make one more: 5 out, 0 idle.
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(pool->RecycledCount(), 3);
    EXPECT_TRUE(first->activeSelf());
    for (int i = 0; i < 4; ++i) PoolExtension::Spawn(tmpl.get());
    EXPECT_EQ(pool->SpawnedCount(), 5);
    EXPECT_EQ(pool->RecycledCount(), 0);
    EXPECT_EQ(Chime::plays, 5) << "each spawn plays once";
}

TEST_F(PoolManagerTest, RecycledCopiesComeBackFirstInFirstOut) {
    GameObject* a = PoolExtension::Spawn(tmpl.get());
    GameObject* b = PoolExtension::Spawn(tmpl.get());
    PoolExtension::Recycle(a);
    PoolExtension::Recycle(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Chime::recycles, 2);
    EXPECT_EQ(a->transform()->parent(), PoolManager::Instance()->transform());
    // Two idle copies from creation come first, then a and b.
    PoolExtension::Spawn(tmpl.get());
    PoolExtension::Spawn(tmpl.get());
    EXPECT_EQ(PoolExtension::Spawn(tmpl.get()), a);
    EXPECT_EQ(PoolExtension::Spawn(tmpl.get()), b);
}

TEST_F(PoolManagerTest, RecyclingTwiceDestroysTheUnknownObject) {
    GameObject* a = PoolExtension::Spawn(tmpl.get());
    PoolExtension::Recycle(a);
    // The handle can be asked after the object is gone; the raw pointer would dangle once the
    // frame has run.
    Handle<GameObject> h(a);
    PoolExtension::Recycle(a);
    Frames(1);
    EXPECT_FALSE(h) << "no longer tracked, so the caller's done-with object goes";
    EXPECT_EQ(Chime::recycles, 1);
}

TEST_F(PoolManagerTest, DestroyedIdleCopyAtTheFrontIsSkipped) {
    GameObject* a = PoolExtension::Spawn(tmpl.get());
    PoolExtension::Recycle(a);
    const auto* pool = PoolManager::GetPool(tmpl.get());
    // Destroy the three idle copies made at creation; the queue front is now dead.
    auto* parent = PoolManager::Instance()->transform();
    std::vector<GameObject*> idle;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject() != a) idle.push_back(parent->GetChild(i)->gameObject());
    // Destroying waits until the children are gathered, so the index loop above does not walk a
    // list that is changing.
    for (auto* g : idle) Object::Destroy(g);
    Frames(1);
    EXPECT_EQ(PoolExtension::Spawn(tmpl.get()), a);
    // Skipping the dead copies must not count them as spawned: one copy is out.
    EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(PoolManagerTest, NoPoolManagerMeansNothing) {
    Object::Destroy(PoolManager::Instance()->gameObject());
    // The frame lets the destruction take effect before the pool is asked.
    Frames(1);
    LogCapture log;
    EXPECT_EQ(PoolExtension::Spawn(tmpl.get()), nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(tmpl.get()));
}
