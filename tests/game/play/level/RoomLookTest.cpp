/*
 * Draws levels headless and checks rooms by their pixels and by the child objects built for them.
 * A test builds a level from a file or from inline cells, unlocks the rooms it wants lit and steps
 * a frame. Draw has to come before At, which reads the finished picture. Light is judged by the
 * sum of the colour channels, so the checks rest on clear differences and not on exact shades.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "tests/engine/render/HeadlessGraphics.h"

namespace {

// Rooms drawn headless: locked rooms are darkened by their overlay, doors appear towards neighbours.
class RoomLookTest : public HeadlessGraphics {
  protected:
    void SetUp() override {
        HeadlessGraphics::SetUp();
        OpenScreen(540, 960);
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 9;
        // This colour sums to 27 + 31 + 42 = 100 in Brightness, under the 150 asked of a lit wall,
        // so bare background cannot pass for one.
        camera->backgroundColor = engine::Color::FromHex("1B1F2A");
    }
    // The scene gets a copy of the level; the template itself stays owned by tmpl.
    LevelGame* PlaceLevel(const char* file) {
        auto doc = engine::Resources::LoadJson(std::string("LevelGames/") + file);
        tmpl = LevelTemplateBuilder::Build(*doc, file);
        return engine::Instantiate(tmpl->GetComponent<LevelGame>());
    }
    // Flush comes last, since sprites still waiting in the batch would be absent from the pixels
    // At reads.
    void Draw() {
        engine::Graphics::BeginFrame();
        engine::WorldRenderer::RenderCameras();
        engine::Graphics::batch().Flush();
    }
    SDL_Color At(engine::Vec3 world) {
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Runs from 0 for black to 765 for white, with alpha left out.
    static int Brightness(SDL_Color c) { return c.r + c.g + c.b; }

    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::GameObject> tmpl;
};

TEST_F(RoomLookTest, LockedRoomsAreDarkerAndEveryRoomHasWallsAndFloor) {
    LevelGame* level = PlaceLevel("001.json");
    ASSERT_GE(level->LstRoom().size(), 2u);
    Room* open = level->LstRoom()[0].Get();
    Room* locked = level->LstRoom()[1].Get();
    // Only the first room is unlocked here; the second must come locked from the level itself.
    open->SetUnLock(true);
    Frames(1);
    for (const auto& room : level->LstRoom()) {
        EXPECT_NE(room->gameObject()->transform()->Find("wall"), nullptr);
        EXPECT_NE(room->gameObject()->transform()->Find("floor"), nullptr);
        int shown = 0;
        for (const auto& deco : room->lstObjDeco) shown += deco->activeSelf();
        EXPECT_EQ(shown, 0) << "the decoration templates stay hidden";
    }
    Draw();
    const engine::Vec3 wallSpot(0.0f, 0.4f, 0.0f);
    const int openLight = Brightness(At(open->transform()->position() + wallSpot));
    const int lockedLight = Brightness(At(locked->transform()->position() + wallSpot));
    EXPECT_GT(openLight, 150) << "an open room shows its warm back wall";
    // The locked wall must have less than half the light: against an open wall at 300 it has to
    // stay under 150.
    EXPECT_LT(lockedLight * 2, openLight) << "the lock overlay darkens a locked room";
}

TEST_F(RoomLookTest, BigRoomIsDrawnAtTwiceTheSize) {
    const auto cell = [](int type) {
        return nlohmann::json{{"type", type}, {"lstCharData", nlohmann::json::array()}};
    };
    // Types 3, 4 over 5, 6 fill columns 1 and 2 of both rows and form one big room, found under
    // its bottom right cell (2, 1). Column 0 holds two ordinary rooms, so the big one gets a door
    // on its left and none on its right.
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({{"lstCellLevel", {cell(1), cell(3), cell(4)}}});
    rows.push_back({{"lstCellLevel", {cell(1), cell(5), cell(6)}}});
    tmpl = LevelTemplateBuilder::Build({{"level", 9}, {"codition", 0}, {"lstLevelRow", rows}}, "big");
    LevelGame* level = engine::Instantiate(tmpl->GetComponent<LevelGame>());
    // All rooms are unlocked before drawing, so no overlay dims the wall sampled at the end.
    for (const auto& room : level->LstRoom()) room->SetUnLock(true);
    Frames(1);
    Draw();
    Room* big = level->GetRoomByIndex({2, 1});
    ASSERT_NE(big, nullptr);
    auto* wall =
        big->gameObject()->transform()->Find("wall")->gameObject()->GetComponent<engine::SpriteRenderer>();
    const engine::Rect bounds = wall->localBounds();
    EXPECT_FLOAT_EQ(bounds.width, 2 * RoomDirectionSupport::WIDTH_CELL);
    EXPECT_FLOAT_EQ(bounds.height, 2 * RoomDirectionSupport::HIGH_CELL);
    EXPECT_NE(big->gameObject()->transform()->Find("doorLeft"), nullptr);
    EXPECT_EQ(big->gameObject()->transform()->Find("doorRight"), nullptr);
    // Between the small rooms and the big one the back wall shows, not the background.
    EXPECT_GT(Brightness(At(big->transform()->position() + engine::Vec3(0, 1.5f, 0))), 150);
}

TEST_F(RoomLookTest, DoorsOnlyTowardsNeighbouringCells) {
    LevelGame* level = PlaceLevel("001.json");
    const LevelGameData& data = level->LevelData();
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        const Vector2Int i = room->IndexRoom();
        auto hasRoom = [&](int x) {
            const CellData* c = data.GetCellDataByXY(x, i.y);
            return c && c->Type() != CellDataType::NONE && c->Type() != CellDataType::INACTIVE;
        };
        // Comparing two booleans catches a missing door as well as one that leads nowhere.
        EXPECT_EQ(room->gameObject()->transform()->Find("doorRight") != nullptr, hasRoom(i.x + 1))
            << i.x << "," << i.y;
        EXPECT_EQ(room->gameObject()->transform()->Find("doorLeft") != nullptr, hasRoom(i.x - 1))
            << i.x << "," << i.y;
    }
}

}  // namespace
