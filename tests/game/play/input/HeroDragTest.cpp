/*
 * Checks which floor a dragged hero figure may be dropped on: the point has to hit a floor's
 * collider, and the room id that roomIdOfFloor gives for that floor has to be in the player's list
 * of owned rooms.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "game/play/input/HeroDrag.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

class HeroDragTest : public PlayFixture {
  protected:
    // The hook is static and its lambda holds a pointer to a floor of this test, so it is cleared
    // before the base tears down.
    void TearDown() override {
        HeroDrag::roomIdOfFloor = nullptr;
        PlayFixture::TearDown();
    }
    engine::GameObject* Floor(const char* name, engine::Vec2 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->layer = PlayCast::LAYER_FLOOR;
        go->transform()->SetPosition(engine::Vec3(at.x, at.y, 0));
        // The box reaches 1 unit each way from its centre. The test's floors stand 100 apart, so a
        // point hits one at most.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return go;
    }
};

TEST_F(HeroDragTest, DropsOnlyOnOwnedRooms) {
    Start(nullptr);
    manager->PlayerData().lstIDRoom = {7};
    engine::GameObject* owned = Floor("owned", {100, 100});
    engine::GameObject* other = Floor("other", {200, 100});
    HeroDrag::roomIdOfFloor = [owned](engine::GameObject& floor) -> std::optional<int> {
        return &floor == owned ? 7 : 8;
    };
    engine::GameObject* home = engine::GameObject::Create("home");
    auto* figure = engine::GameObject::Create("figure", home->transform())->AddComponent<HeroDrag>();
    figure->place = home->transform();
    EXPECT_EQ(figure->FloorAt({100, 100}), owned);
    EXPECT_EQ(figure->FloorAt({200, 100}), nullptr) << "not in the owned list";
    EXPECT_EQ(figure->FloorAt({300, 100}), nullptr) << "no floor";
    (void)other;
}

}  // namespace
