/*
 * Checks where the play camera aims and how much it shows: for one room, for the whole level, in
 * zoom mode and after the board or screen changes shape. Grid builds a small castle and fetches
 * its camera, so it comes before Frame or Aspect, which both go through that pointer. Frame asks
 * the camera for a room's centre and size, while other tests let time run with Step and read the
 * real camera, because a framing takes several frames to arrive. Expected sizes go through
 * GetOrthogSizeByWH with the current aspect, so what is tested is the extent, counted in cells.
 */
#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/play/input/CameraController2D.h"
#include "game/play/level/RoomDirectionSupport.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;
constexpr int X = 0;
// World width and height of one cell. A frame of n columns is expected to be n * W + 1 wide, the 1
// being margin for both sides together: three columns give 16.075, three rows 10.15.
constexpr float W = 5.025f;
constexpr float H = 3.05f;

class CameraFramingTest : public PlayFixture {
  protected:
    // Rows run from the top of the castle down, so RoomAt(0, 2) is in the third row and lower in
    // the world than RoomAt(0, 0). The layout is kept in a member because Start is handed its
    // address.
    void Grid(std::vector<std::vector<nlohmann::json>> rows) {
        layout = Layout(std::move(rows));
        Start(&layout);
        camera = CameraMain::Instance();
        // A failed ASSERT returns from Grid alone; the test body would go on with a null camera.
        ASSERT_NE(camera, nullptr);
    }
    void Frame(int x, int y, engine::Vec3& centre, float& size) {
        camera->GetInfoCameraByRoom(RoomAt(x, y), Level()->LevelData(), centre, size);
    }
    float Aspect() const { return camera->Aspect(); }
    nlohmann::json layout;
    CameraMain* camera = nullptr;
};

// The orthographic size is half the visible height, so the area's height needs h / 2 and its width
// 0.5 * w / aspect, and the larger one wins. 16.075 by 10.15 at 0.5625 needs 14.29 for the width
// against 5.075, so the width decides; 4 by 20 needs 3.56 against 10, so the height does.
TEST(CameraSizeRuleTest, FitsTheWholeArea) {
    EXPECT_FLOAT_EQ(CameraMain::GetOrthogSizeByWH(16.075f, 10.15f, 0.5625f), 0.5f * 16.075f / 0.5625f);
    EXPECT_FLOAT_EQ(CameraMain::GetOrthogSizeByWH(4, 20, 0.5625f), 10);
}

TEST_F(CameraFramingTest, NormalRoomWithNeighboursOnAllSides) {
    const auto h = [] { return Cell(N, {{CharID::HERO, 5}}); };
    Grid({{Cell(X), Cell(N), Cell(X)}, {Cell(N), h(), Cell(N)}, {Cell(X), Cell(N), Cell(X)}});
    engine::Vec3 centre;
    float size = 0;
    Frame(1, 1, centre, size);
    // With a neighbour on each side the frame reaches one cell out in all four directions, so it
    // stays centred on the room itself.
    const engine::Vec3 p = RoomAt(1, 1)->transform()->position();
    EXPECT_NEAR(centre.x, p.x, 1e-4);
    EXPECT_NEAR(centre.y, p.y, 1e-4);
    EXPECT_FLOAT_EQ(centre.z, -10);
    EXPECT_NEAR(size, CameraMain::GetOrthogSizeByWH(3 * W + 1, 3 * H + 1, Aspect()), 1e-4);
    EXPECT_NEAR(3 * W + 1, 16.075f, 1e-4);
    EXPECT_NEAR(3 * H + 1, 10.15f, 1e-4);
}

TEST_F(CameraFramingTest, TopLeftCornerLooksRightAndDown) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N)}, {Cell(N), Cell(X)}});
    engine::Vec3 centre;
    float size = 0;
    Frame(0, 0, centre, size);
    const engine::Vec3 p = RoomAt(0, 0)->transform()->position();
    // The frame covers two columns and two rows, so its centre lies half a cell towards the
    // neighbours: 5.025 / 2 = 2.5125 right and 3.05 / 2 = 1.525 down, which is negative because
    // world y grows upwards.
    EXPECT_NEAR(centre.x - p.x, 2.5125f, 1e-4);
    EXPECT_NEAR(centre.y - p.y, -1.525f, 1e-4);
    EXPECT_NEAR(size, CameraMain::GetOrthogSizeByWH(2 * W + 1, 2 * H + 1, Aspect()), 1e-4);
}

TEST_F(CameraFramingTest, DiagonalBigRoomWidensTheFrame) {
    // Cells 3, 4, 5 and 6 are the quarters of one big room that touches the hero's room only at a
    // corner. It still has to be shown whole, so the frame grows by two columns and two rows and
    // its centre moves by two half cells each way.
    Grid({{Cell(X), Cell(3), Cell(4)},
          {Cell(X), Cell(5), Cell(6)},
          {Cell(N, {{CharID::HERO, 5}}), Cell(X), Cell(X)}});
    engine::Vec3 centre;
    float size = 0;
    Frame(0, 2, centre, size);
    const engine::Vec3 p = RoomAt(0, 2)->transform()->position();
    EXPECT_NEAR(centre.x - p.x, 2 * 0.5f * W, 1e-4) << "two cells right";
    EXPECT_NEAR(centre.y - p.y, 2 * 0.5f * H, 1e-4) << "two cells up";
    EXPECT_NEAR(size, CameraMain::GetOrthogSizeByWH(3 * W + 1, 3 * H + 1, Aspect()), 1e-4);
}

TEST_F(CameraFramingTest, BottomRowRoomIsFramedWithoutALift) {
    Grid({{Cell(N)}, {Cell(N, {{CharID::HERO, 5}})}});
    Step(4);
    const engine::Vec3 p = RoomAt(0, 1)->transform()->position();
    // This reads the camera the level start itself has aimed, after time to arrive, and not the
    // answer of Frame. The only neighbour is above, hence half a cell up, 1.525.
    const engine::Vec3 cam = camera->Cam()->transform()->position();
    EXPECT_NEAR(cam.x, p.x, 1e-3);
    EXPECT_NEAR(cam.y, p.y + 0.5f * H, 1e-3) << "framing (up 1) only: the banner no longer covers the bottom";
}

TEST_F(CameraFramingTest, ReframingTheSameRoomCallsBackAtOnce) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N)}});
    Step(4);
    bool done = false;
    // After the Step the camera already stands at this framing, so there is nothing to travel. The
    // callback has to run inside the call, as no frame passes before the check; a caller waiting
    // for it is not held up.
    camera->UpdateCameraByRoom(RoomAt(0, 0), [&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(CameraFramingTest, WholeLevelViewThenTheHerosRoom) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N), Cell(N), Cell(N)}, {Cell(N), Cell(N), Cell(N), Cell(N)}});
    bool done = false;
    camera->ViewAllLevel(RoomAt(0, 0), Level()->LevelData(), [&] { done = true; });
    const engine::Camera* cam = camera->Cam();
    // No frame has run since the call, so the whole view is set at once and not glided to. The
    // level is centred on the origin, which is why the camera's x and y are 0. The callback comes
    // later, between 1.9 and 4.9 seconds.
    EXPECT_EQ(cam->transform()->position(), engine::Vec3(0, 0, -10));
    EXPECT_NEAR(cam->orthographicSize, CameraMain::GetOrthogSizeByWH(4 * W + 1, 2 * H + 1, Aspect()), 1e-4);
    Step(1.9f);
    EXPECT_FALSE(done);
    Step(3);
    EXPECT_TRUE(done);
}

TEST_F(CameraFramingTest, ZoomModeBoundariesKeepTheLevelReachable) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N), Cell(N), Cell(N)}, {Cell(N), Cell(N), Cell(N), Cell(N)}});
    camera->SetupBound(Level()->LevelData());
    CameraController2D* c = camera->controller.Get();
    // Four columns and two rows make 21.1 by 7.1. At an aspect of 0.5625 the size s is 18.76, so
    // the top boundary is s and not h / 2 = 3.55: the boundaries enclose the whole view even where
    // it is taller than the level. Sideways both terms come to 10.55.
    const float w = 4 * W + 1, h = 2 * H + 1, s = CameraMain::GetOrthogSizeByWH(w, h, Aspect());
    EXPECT_NEAR(c->topBoundary, std::max(h / 2, s), 1e-4);
    EXPECT_NEAR(c->bottomBoundary, -c->topBoundary, 1e-4);
    EXPECT_NEAR(c->rightBoundary, std::max(w / 2, s * Aspect()), 1e-4);
    c->SetEnabled(true);
    camera->Zoom(-0.5f);
    EXPECT_LT(camera->Cam()->orthographicSize, s);
    // A negative amount zooms in. This one asks for far more than the range allows, so the size
    // has to stop at minSize.
    camera->Zoom(-1.0f);
    EXPECT_GE(camera->Cam()->orthographicSize, c->minSize) << "a lower bound holds";
    camera->AddMoveCamera({-1000, 0, 0});
    Frames(1);
    // The boundary limits the edge of the view and not its centre, so half of the visible width is
    // taken off before comparing. It is computed after the zoom because a smaller view may travel
    // further.
    const float halfW = camera->Cam()->orthographicSize * Aspect();
    EXPECT_LE(camera->Cam()->transform()->position().x, c->rightBoundary - halfW + 1e-3);
}

}  // namespace

namespace {

// Pixel position of a world point, with the depth dropped. Pixels count from the bottom left, so
// the lower half of a 1080 by 1920 screen is y 0 to 960.
engine::Vec2 OnScreen(CameraMain* camera, engine::Vec3 world) {
    const engine::Vec3 s = camera->Cam()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

TEST_F(CameraFramingTest, TheCastleIsDrawnOnlyInTheBoardsPartOfTheScreen) {
    const auto h = [] { return Cell(N, {{CharID::HERO, 5}}); };
    Grid({{Cell(N), h(), Cell(N)}});
    Step(4);
    // The board becomes 1080 by 960, an aspect of 1.125, and the camera needs time to aim again
    // for it. Three columns, 16.075 wide, then need a size of 7.14, far more than one row does, so
    // the width fits exactly and its ends land on pixels 0 and 1080.
    camera->SetBoardRect({0, 0, 1, 0.5f});  // the lower half of the screen
    Step(4);
    EXPECT_EQ(camera->Cam()->pixelRect(), engine::Rect(0, 0, 1080, 960));
    const engine::Vec3 p = RoomAt(1, 0)->transform()->position();
    const engine::Vec2 centre = OnScreen(camera, p);
    EXPECT_NEAR(centre.x, 540, 0.5f);
    EXPECT_NEAR(centre.y, 480, 0.5f) << "the middle of the lower half";
    const float halfW = (3 * W + 1) / 2;
    EXPECT_NEAR(OnScreen(camera, p - engine::Vec3(halfW, 0, 0)).x, 0, 0.5f) << "the whole width";
    EXPECT_NEAR(OnScreen(camera, p + engine::Vec3(halfW, 0, 0)).x, 1080, 0.5f);
    EXPECT_EQ(Input()->GetRoomByPoint({p.x, p.y}), RoomAt(1, 0));
    camera->SetBoardRect({0, 0.5f, 1, 0.5f});
    // One frame is enough here: the part of the screen drawn to follows the new rectangle at once,
    // whatever the framing still has to travel.
    Frames(1);
    EXPECT_EQ(camera->Cam()->pixelRect(), engine::Rect(0, 960, 1080, 960));
}

// Every framing follows from the state alone: a resumed level, which has no framing before it, frames
// each room as play did.
TEST_F(CameraFramingTest, AFramingDoesNotDependOnTheRoomFramedBefore) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N), Cell(N)},
          {Cell(N), Cell(N), Cell(N)},
          {Cell(N), Cell(N), Cell(N)}});
    Step(4);
    const engine::Vec3 fresh = camera->Cam()->transform()->position();
    const float freshSize = camera->Cam()->orthographicSize;
    // The middle room is framed three columns by three rows, the corner room two by two. Going
    // there and back would leave a different size or position if a framing carried anything over
    // from the one before.
    camera->UpdateCameraByRoom(RoomAt(1, 1), nullptr);
    Step(4);
    camera->UpdateCameraByRoom(RoomAt(0, 0), nullptr);
    Step(4);
    EXPECT_NEAR(camera->Cam()->orthographicSize, freshSize, 1e-3);
    EXPECT_NEAR(camera->Cam()->transform()->position().x, fresh.x, 1e-3);
    EXPECT_NEAR(camera->Cam()->transform()->position().y, fresh.y, 1e-3);
}

TEST_F(CameraFramingTest, ANewBoardShapeDuringAFramingAimsItAgainAndStillCallsBack) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N), Cell(N)}, {Cell(N), Cell(N), Cell(N)}});
    Step(4);
    // The camera already frames this room, and asking again would call back at once. A size set by
    // hand gives the framing a way to go, so that it is still running when the board changes two
    // frames later.
    camera->Cam()->orthographicSize = 1;
    int calls = 0;
    camera->UpdateCameraByRoom(RoomAt(0, 0), [&] { ++calls; });
    Frames(2);
    camera->SetBoardRect({0, 0.25f, 1, 0.5f});
    Step(4);
    // Exactly one call: the new aim must neither lose the callback nor run it a second time.
    EXPECT_EQ(calls, 1);
    engine::Vec3 centre;
    float size = 0;
    // Asked after the change, so the expected framing is computed with the new board's aspect.
    Frame(0, 0, centre, size);
    EXPECT_NEAR(camera->Cam()->orthographicSize, size, 1e-3) << "framed for the new shape";
    EXPECT_NEAR(camera->Cam()->transform()->position().x, centre.x, 1e-3);
}

TEST_F(CameraFramingTest, AResizedScreenFramesTheHerosRoomAgain) {
    Grid({{Cell(N, {{CharID::HERO, 5}}), Cell(N), Cell(N)}, {Cell(N), Cell(N), Cell(N)}});
    Step(4);
    engine::Vec3 centre;
    float portrait = 0;
    Frame(0, 0, centre, portrait);
    EXPECT_NEAR(camera->Cam()->orthographicSize, portrait, 1e-3);
    // Nothing asks for a framing here; the camera has to notice the new size by itself. Two
    // columns by two rows, 11.05 by 7.1, need 9.82 at 9:16, where the width decides, but 3.55 at
    // 16:9, where the height does.
    engine::Screen::SetSize(1920, 1080);
    Step(4);
    float landscape = 0;
    Frame(0, 0, centre, landscape);
    EXPECT_LT(landscape, portrait * 0.9f);
    EXPECT_NEAR(camera->Cam()->orthographicSize, landscape, 1e-3);
    // The screen size is global, so portrait is put back for the tests that follow. The checks
    // after the change are EXPECTs, which do not return early, so this line is reached even when
    // they fail.
    engine::Screen::SetSize(1080, 1920);
}

// The shipped castle 28 left after the solver's second move: resumed, the camera frames the hero's room
// as it did in play, with the room below the hero's neighbours (unlocked, an enemy in it) on the board.
TEST_F(CameraFramingTest, AResumedLevelFramesAsTheSameMomentDidInPlay) {
    // No layout means a campaign level, and the counter starts at 0, so 27 opens level 28.
    Start(nullptr, 27);
    camera = CameraMain::Instance();
    ASSERT_EQ(Level()->Level(), 28);
    ASSERT_EQ(Hero()->Room(), RoomAt(1, 1));
    TapRoom(1, 2);
    Settle();
    TapRoom(2, 1);
    Settle();
    ASSERT_EQ(Hero()->Room(), RoomAt(2, 1));
    Step(3);
    const engine::Vec3 played = camera->Cam()->transform()->position();
    const float playedSize = camera->Cam()->orthographicSize;
    // Stands for closing the app in the middle of the level; the scene loaded next has to pick the
    // level up from what was kept.
    engine::Runtime::BroadcastApplicationQuit();

    RegisterGameScene();
    engine::SceneManager::LoadScene(GameScene::NAME);
    Settle(8);
    Step(3);
    // The reloaded scene has a camera of its own, so the earlier pointer must not be used any
    // more.
    camera = CameraMain::Instance();
    ASSERT_EQ(Hero()->Room(), RoomAt(2, 1)) << "resumed where it was left";
    EXPECT_NEAR(camera->Cam()->orthographicSize, playedSize, 1e-3);
    EXPECT_NEAR(camera->Cam()->transform()->position().x, played.x, 1e-3);
    EXPECT_NEAR(camera->Cam()->transform()->position().y, played.y, 1e-3);
    Room* below = RoomAt(1, 3);
    ASSERT_TRUE(below->IsUnLock());
    const engine::Vec3 c = below->transform()->position();
    const engine::Vec3 half(below->WidthRoom() / 2, below->HightRoom() / 2, 0);
    // Viewport coordinates run from 0 to 1 across the camera's part of the screen. With two
    // opposite corners of the room inside that range, the whole room is in view.
    const engine::Vec3 low = camera->Cam()->WorldToViewportPoint(c - half);
    const engine::Vec3 high = camera->Cam()->WorldToViewportPoint(c + half);
    EXPECT_GE(low.y, 0) << "room (1,3) whole on the board";
    EXPECT_LE(high.y, 1);
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, 1);
}

}  // namespace
