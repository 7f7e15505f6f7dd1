/*
 * Checks which template a catalogue lookup returns when ids repeat, when a level counter runs past
 * the last level and when no level number matches. The tests build bare templates, register them
 * by hand in a DataManager and query it. In the duplicate and fallback tests the order of the Add
 * calls decides the result.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/level/LevelGame.h"
#include "tests/support/GameFixture.h"

namespace {

class CatalogueLookupTest : public testing_support::GameFixture {
  protected:
    template <class T>
    T* Template(CharID id) {
        auto go = engine::GameObject::CreateTemplate(std::string(ToString(id)));
        T* c = go->AddComponent<T>();
        c->SetTemplateData(id, 0);
        owned.push_back(std::move(go));
        return c;
    }
    LevelGame* Level(int number) {
        auto go = engine::GameObject::CreateTemplate("L" + std::to_string(number));
        LevelGame* level = go->AddComponent<LevelGame>();
        level->level = number;
        owned.push_back(std::move(go));
        return level;
    }
    DataManager& Manager() {
        if (!manager) manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        return *manager;
    }
    // Owns the templates for the length of a test, because the helpers hand out bare pointers into
    // them.
    std::vector<std::unique_ptr<engine::GameObject>> owned;
    DataManager* manager = nullptr;
};

TEST_F(CatalogueLookupTest, DuplicateIdsDisplayTheLaterAndCreateTheEarlier) {
    CharBase* first = Template<EnemyNormal>(CharID::ENEMY1_0);
    CharBase* second = Template<CharBase>(CharID::ENEMY1_0);
    Manager().AddCharBase(first);
    Manager().AddCharBase(second);
    EXPECT_EQ(Manager().GetCharByCharID(CharID::ENEMY1_0), second);
    // The typed lookup returns the first entry although the second one is exactly a CharBase, so
    // an exact type match gets no priority.
    EXPECT_EQ(Manager().GetDataByCharID<CharBase>(CharID::ENEMY1_0), first);
    EXPECT_EQ(Manager().GetCharByCharID(CharID::GEM), nullptr) << "no ENEMY0_0 to fall back to";
}

TEST_F(CatalogueLookupTest, LevelByCounterCyclesPastTheLastTemplate) {
    for (int n = 1; n <= 20; ++n) Manager().AddLevelGame(Level(n));
    struct Case {
        int counter, expected;
    };
    // Counter 18 gives level 19, then counter 19 goes back to level 3, not to 1. Counter 36 is at
    // level 3 again.
    for (const Case& c : {Case{0, 1}, Case{18, 19}, Case{19, 3}, Case{20, 4}, Case{35, 19}, Case{36, 3},
                          // The last counter a record may hold stays in the cycle.
                          Case{2147483647, 8}}) {
        LevelGame* level = Manager().GetLevelGameByLevel(c.counter);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Level(), c.expected) << "counter " << c.counter;
    }
}

TEST_F(CatalogueLookupTest, LevelWithoutMatchingNumberFallsBackToTheFifth) {
    for (int n : {10, 20, 30, 40, 50, 60}) Manager().AddLevelGame(Level(n));
    // Counter 0 stands for level 1, as in the test above, and no such level is registered. The
    // fifth entry added is 50, which differs from both the first and the last.
    EXPECT_EQ(Manager().GetLevelGameByLevel(0)->Level(), 50);
}

}  // namespace
