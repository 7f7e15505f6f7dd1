/*
 * Checks how the screen is divided between the HUD and the board, and how the camera frames the
 * castle inside its part. The parameterised tests build the game scene at several phone sizes and
 * compare three things: the rectangles the HUD covers, the camera's pixel rectangle, and the world
 * area the camera shows. Screen size is global, so it is set before the scene is built and put
 * back afterwards. A last test feeds plain rectangles to the layout calculation, without a scene,
 * to pin its numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/play/input/CameraMain.h"
#include "game/scenes/BoardCheck.h"
#include "game/scenes/GameSceneScreens.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameLayout.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

using engine::Rect;

struct Shape {
    int width, height;
};

// Gives names such as "1080x2400", used both in failure messages and as the suffix of each
// parameterised test.
std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// Edges that touch count as inside. The slack is in the unit of the rectangles passed: callers
// give 1 for pixels and 0.001 for world units.
bool Inside(Rect in, Rect out, float eps) {
    return in.x >= out.x - eps && in.y >= out.y - eps && in.xMax() <= out.xMax() + eps &&
           in.yMax() <= out.yMax() + eps;
}

// The real Game scene with its HUD, on phone shapes from 16:9 to 21:9, playing the tallest of the
// first levels (ten rows, three columns).
class BoardLayoutTest : public PlayFixture, public testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Comes before the level starts and the screens are built, so both are laid out for this
        // shape from the beginning.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        Start(nullptr, 2, false);
        GameSceneScreens::Build(engine::SceneManager::GetActiveScene());
        Settle(8);
        for (GameFrame* f : engine::FindObjectsOfType<GameFrame>())
            if (f->IsShown()) hud = f;
        ASSERT_NE(hud, nullptr);
        Frames(40);  // the side controls slide in
    }
    void TearDown() override {
        PlayFixture::TearDown();
        // The size outlives the fixture, so it goes back to 1080x1920; otherwise the next test
        // would start with the last phone's shape.
        engine::Screen::SetSize(1080, 1920);
    }
    engine::Camera* Cam() const { return CameraMain::Instance()->Cam(); }
    // In pixels, unlike CameraMain's BoardRect, which holds fractions of the screen.
    Rect Board() const { return Cam()->pixelRect(); }
    // What the camera shows, world units.
    Rect View() const {
        const engine::Camera* c = Cam();
        const engine::Vec3 p = c->transform()->position();
        // orthographicSize is half the visible height. With a size of 5 and an aspect of 0.5 the
        // view is 10 high and 5 wide, and half of each is taken from the camera's position to get
        // the lower corner.
        const float h = 2 * c->orthographicSize, w = h * c->aspect();
        return {p.x - w / 2, p.y - h / 2, w, h};
    }
    Rect Castle() const { return CameraMain::Instance()->CastleArea(); }
    GameFrame* hud = nullptr;
};

TEST_P(BoardLayoutTest, TheBoardHasItsOwnPartOfTheScreenBetweenTheHudsBands) {
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    const Rect board = Board();
    EXPECT_FLOAT_EQ(board.width, screen.width) << "the whole width";
    // On a 1080x1920 screen this asks for more than 1152 pixels of height.
    EXPECT_GT(board.height, screen.height * 0.6f) << "the bands leave the board most of the screen";
    std::vector<GameFrameLayout::Element> covers = GameFrameLayout::HudRects(*hud);
    // The banner is measured apart from the HUD's controls, so it is added here to go through the
    // same overlap and edge checks.
    covers.push_back({"Banner", GameFrameLayout::BannerRect()});
    EXPECT_GE(covers.size(), 9u) << "title, five controls, overview button and marker, minimap, banner";
    for (const auto& e : covers) {
        EXPECT_FALSE(GameFrameLayout::Overlaps(board, e.rect)) << e.name << " over the board";
        EXPECT_TRUE(Inside(e.rect, screen, 1)) << e.name << " off the screen";
    }
    for (const std::string& p : BoardCheck::Problems()) ADD_FAILURE() << p;
}

TEST_P(BoardLayoutTest, TheFramingFillsTheBoardWithCastleAndTheRoomsTheHeroMayGoTo) {
    Room* room = Hero()->Room();
    ASSERT_NE(room, nullptr);
    const Rect framed = CameraMain::Instance()->FramedArea(room, Level()->LevelData());
    const Rect view = View();
    EXPECT_TRUE(Inside(framed, view, 1e-3f)) << "the framed rooms are whole";
    const bool fillsWidth = std::abs(framed.width - view.width) < 1e-3f;
    const bool fillsHeight = std::abs(framed.height - view.height) < 1e-3f;
    // One matching side is enough, since the rooms and the board seldom have the same proportions.
    // Together with the containment check above it means the camera could not come closer without
    // cutting a room off.
    EXPECT_TRUE(fillsWidth || fillsHeight) << "as big as the board allows";
    // The hero starts on the bottom row of a castle taller than the view: no empty board below it.
    ASSERT_GT(Castle().height, view.height);
    EXPECT_GE(view.y, Castle().y - 1e-3f);
    EXPECT_LE(view.yMax(), Castle().yMax() + 1e-3f);
    for (const auto& r : BoardCheck::ReachableRooms())
        EXPECT_TRUE(Inside(r.rect, BoardCheck::Board(), 0.5f)) << r.name;
}

TEST_P(BoardLayoutTest, TheOverviewShowsTheWholeCastleOnTheBoard) {
    hud->ButtonZoom();
    Frames(2);
    EXPECT_TRUE(Inside(Castle(), View(), 1e-3f));
    EXPECT_TRUE(std::abs(Castle().width - View().width) < 1e-3f ||
                std::abs(Castle().height - View().height) < 1e-3f)
        << "as big as it fits";
    for (const std::string& p : BoardCheck::Problems()) ADD_FAILURE() << p;
    hud->ButtunBackPlay();
    Frames(2);
    // Leaving the overview moves the camera back over time, so the framing is compared only after
    // three more seconds.
    Step(3);
    EXPECT_TRUE(
        Inside(CameraMain::Instance()->FramedArea(Hero()->Room(), Level()->LevelData()), View(), 1e-3f));
}

// The HUD is measured again only when something it depends on changed: a new screen shape, the banner
// showing, the overview's controls.
TEST_P(BoardLayoutTest, TheBoardIsMeasuredAgainWhenTheScreenOrTheHudChanges) {
    // Works the board out afresh from the HUD, banner and screen as they are at the call.
    // Comparing it with the camera's stored rectangle shows whether the stored one has gone stale.
    auto expected = [] {
        const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
        GameFrame* frame = nullptr;
        for (GameFrame* f : engine::FindObjectsOfType<GameFrame>())
            if (f->IsShown()) frame = f;
        return GameFrameLayout::BoardRect(GameFrameLayout::HudRects(*frame), GameFrameLayout::BannerRect(),
                                          screen);
    };
    const Rect before = CameraMain::Instance()->BoardRect();
    EXPECT_EQ(before, expected());
    // Picks a shape that surely differs from the current one, or the inequality below would prove
    // nothing. The products compare height/width with 20/9 in whole numbers: 1080x2400 gives 21600
    // >= 21600 and switches to 1080x1920, while 540x960 gives 8640 < 10800 and switches to
    // 1080x2520.
    const Shape other =
        GetParam().height * 9 >= GetParam().width * 20 ? Shape{1080, 1920} : Shape{1080, 2520};
    engine::Screen::SetSize(other.width, other.height);
    Frames(2);
    EXPECT_EQ(CameraMain::Instance()->BoardRect(), expected()) << "on " << Name(other);
    EXPECT_NE(CameraMain::Instance()->BoardRect(), before) << "another shape, another part of the screen";
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Frames(2);
    EXPECT_EQ(CameraMain::Instance()->BoardRect(), before) << "back on " << Name(GetParam());
    hud->ButtonZoom();
    Frames(40);
    EXPECT_EQ(CameraMain::Instance()->BoardRect(), expected()) << "in the overview";
}

// The first three sizes share the 16:9 shape at different resolutions, so a layout that depends on
// pixel counts instead of proportions shows up; the last two are 20:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, BoardLayoutTest,
                         testing::Values(Shape{540, 960}, Shape{720, 1280}, Shape{1080, 1920},
                                         Shape{1080, 2400}, Shape{1080, 2520}),
                         [](const testing::TestParamInfo<Shape>& p) { return Name(p.param); });

TEST(GameFrameLayoutTest, TheBoardLiesBetweenTheBandsAcrossTheWholeWidth) {
    const engine::Vec2 screen{1080, 1920};
    const std::vector<GameFrameLayout::Element> hud = {{"Title", {230, 1690, 620, 200}},
                                                       {"Home", {40, 1660, 150, 220}},
                                                       {"Bag", {330, 230, 150, 220}},
                                                       {"Power", {870, 230, 150, 240}}};
    // The result is in fractions of the screen, hence the factors of 1920 below. The bottom band
    // ends at the top of "Power", 230 + 240 = 470, above both "Bag" at 450 and the banner at 170.
    // The top band starts at the bottom of "Home", 1660, which is lower than the title's 1690. A
    // margin of 8 on each side leaves 478 to 1652.
    const Rect board = GameFrameLayout::BoardRect(hud, {0, 0, 1080, 170}, screen);
    EXPECT_FLOAT_EQ(board.x, 0);
    EXPECT_FLOAT_EQ(board.width, 1);
    EXPECT_NEAR(board.y * 1920, 470 + 8, 0.5f) << "above the highest control of the bottom band";
    EXPECT_NEAR(board.yMax() * 1920, 1660 - 8, 0.5f) << "below the lowest of the top band";
    // The title reaches down to 200 and the banner up to 170, so only 30 pixels lie between them.
    // Such a thin strip is given up too, not just a negative one.
    const Rect none =
        GameFrameLayout::BoardRect({{"Title", {0, 200, 1080, 1720}}}, {0, 0, 1080, 170}, screen);
    EXPECT_EQ(none, Rect(0, 0, 1, 1)) << "no room between the bands: the whole screen";
}

}  // namespace
