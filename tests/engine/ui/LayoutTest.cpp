/*
 * Checks the arithmetic that turns screen size into canvas size and places nested rectangles, then
 * the tweens that animate them. The scaler tests call static functions without a fixture; the
 * others build a canvas and read back sizes, world corners and anchored positions. World corners
 * are in screen pixels with y up, so canvas distances are multiplied by the canvas scale before
 * comparison.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

struct ScalerCase {
    Vec2 screen, reference;
};

TEST(CanvasScalerTest, ReferenceSizeFollowsTheScreenShape) {
    // For 720x1600 the width is fixed at 1080, giving a height of 1080 * 1600 / 720 = 2400. For
    // 1920x1080 the height is fixed at 1920, giving a width of 1920 * 1920 / 1080 = 3413.33.
    const ScalerCase cases[] = {
        {{1080, 2400}, {1080, 2400}},  // taller than 16:9: width fixed
        {{1536, 2048}, {1440, 1920}},  // wider: height fixed
        {{1080, 1920}, {1080, 1920}}, {{540, 960}, {1080, 1920}},         {{1440, 1920}, {1440, 1920}},
        {{720, 1600}, {1080, 2400}},  {{1920, 1080}, {3413.3333f, 1920}},
    };
    for (const auto& c : cases) {
        Vec2 r = CanvasScaler::ReferenceSizeFor(c.screen);
        EXPECT_NEAR(r.x, c.reference.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.y, c.reference.y, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen), c.screen.y / r.y, 1e-4f);
    }
}

TEST(CanvasScalerTest, CanvasPixelsMapToScreenPixels) {
    // At half scale x 540 becomes 270. Canvas y 0 is the bottom edge, which is screen y 960
    // because screen y grows downwards.
    Vec2 s = CanvasScaler::CanvasToScreen({540, 0}, {540, 960});
    EXPECT_NEAR(s.x, 270, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);
    s = CanvasScaler::CanvasToScreen({0, 1920}, {540, 960});
    EXPECT_NEAR(s.y, 0, 1e-3f);
}

class LayoutTest : public UiFixture {};

// Compares the bottom-left and top-right corners only, which is enough for unrotated rectangles.
void ExpectCorners(const RectTransform* rt, Rect want) {
    Vec3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, want.x, 0.01f);
    EXPECT_NEAR(c[0].y, want.y, 0.01f);
    EXPECT_NEAR(c[2].x, want.xMax(), 0.01f);
    EXPECT_NEAR(c[2].y, want.yMax(), 0.01f);
}

TEST_F(LayoutTest, NestedRectsFollowAnchorsPivotsAndCanvasScale) {
    Screen::SetSize(540, 960, 1);  // canvas 1080x1920 at half scale
    Canvas* canvas = MakeCanvas();
    auto* root = canvas->rectTransform();
    EXPECT_EQ(root->size(), Vec2(1080, 1920));
    // A panel filling the canvas with margins 40 left/right, 100 bottom, 200 top.
    auto* panel = MakeRect("Panel", root, {0, 0}, {}, {});
    panel->Stretch(40, 100, 40, 200);
    // 1080 - 40 - 40 = 1000 and 1920 - 100 - 200 = 1620; the corners below are these values
    // halved.
    EXPECT_EQ(panel->size(), Vec2(1000, 1620));
    ExpectCorners(panel, {20, 50, 500, 810});
    // A 100x50 box hanging from the panel's top-left corner, 20 in and 30 down.
    auto* box = MakeRect("Box", panel, {0, 1}, {20, -30}, {100, 50}, {0, 1});
    // The panel's top is at 50 + 810 = 860. Going down 15 for the offset and 25 for the height
    // puts the box's bottom at 820.
    ExpectCorners(box, {20 + 10, 860 - 15 - 25, 50, 25});
    // A centred child of the box, scaled by two.
    auto* inner = MakeRect("Inner", box, {0.5f, 0.5f}, {}, {10, 10});
    inner->SetLocalScale({2, 2, 1});
    // The box's centre is (55, 832.5). Ten units, doubled by the local scale and halved by the
    // canvas, stay 10 pixels.
    ExpectCorners(inner, {55 - 5, 832.5f - 5, 10, 10});
}

TEST_F(LayoutTest, AnchoredPositionSurvivesParentResizeAndWorldMoves) {
    Canvas* canvas = MakeCanvas();
    auto* parent = MakeRect("Parent", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400});
    auto* child = MakeRect("Child", parent, {1, 1}, {-10, -10}, {50, 50}, {1, 1});
    EXPECT_NEAR(child->localPosition().x, 190, 1e-3f);
    // The child hangs from the top-right corner, so its local x goes from 200 - 10 to 300 - 10
    // while the anchored offset stays put.
    parent->SetSizeDelta({600, 200});
    EXPECT_EQ(child->anchoredPosition(), Vec2(-10, -10));
    EXPECT_NEAR(child->localPosition().x, 290, 1e-3f);
    EXPECT_NEAR(child->localPosition().y, 90, 1e-3f);
    // Moving in world space shows up in the anchored position.
    Vec3 p = child->position();
    child->SetPosition({p.x - 30, p.y, p.z});
    EXPECT_NEAR(child->anchoredPosition().x, -40, 1e-3f);
    // Offsets of a stretched rect are distances from its anchors.
    auto* fill = MakeRect("Fill", parent, {0, 0}, {}, {});
    fill->Stretch(5, 6, 7, 8);
    EXPECT_EQ(fill->offsetMin(), Vec2(5, 6));
    // The right and top insets come back negative because offsetMax is measured from the upper
    // anchor. The size is 600 - 5 - 7 by 200 - 6 - 8.
    EXPECT_EQ(fill->offsetMax(), Vec2(-7, -8));
    EXPECT_EQ(fill->size(), Vec2(588, 186));
}

TEST_F(LayoutTest, RootCanvasFollowsScreenResize) {
    Canvas* canvas = MakeCanvas();
    auto* corner = MakeRect("Corner", canvas->transform(), {1, 1}, {}, {10, 10}, {1, 1});
    Screen::SetSize(1536, 2048, 1);
    // The new screen size reaches the canvas through this layout pass. The scale becomes 2048 /
    // 1920, so 1440 units span 1536 pixels.
    UIRenderer::Layout();
    EXPECT_EQ(canvas->rectTransform()->size(), Vec2(1440, 1920));
    Vec3 c[4];
    corner->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 1536, 0.01f);
    EXPECT_NEAR(c[2].y, 2048, 0.01f);
}

}  // namespace

#include "engine/ui/UITweens.h"

namespace {

TEST_F(LayoutTest, TweensDriveAnchoredPositionAndFadeAndDieWithTheirTarget) {
    Canvas* canvas = MakeCanvas();
    auto* box = MakeRect("Box", canvas->transform(), {0, 1}, {100, -100}, {50, 50});
    auto* img = box->gameObject()->AddComponent<Image>();
    DOAnchorPos(box, {300, -100}, 1.0f).SetEase(Ease::Linear);
    DOFade(img, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Halfway from 100 to 300 is 200. Both tolerances allow 0.04 s of timing error: 8 units here
    // and 0.04 of alpha below.
    EXPECT_NEAR(box->anchoredPosition().x, 200, 8);
    EXPECT_NEAR(img->alpha(), 0.5f, 0.04f);
    // The total of 1.1 s passes the end, so the values must stop exactly on their targets.
    Step(0.6f);
    EXPECT_EQ(box->anchoredPosition(), Vec2(300, -100));
    EXPECT_EQ(img->alpha(), 0.0f);
    DOAnchorPosY(box, 500, 1.0f);
    Object::Destroy(box->gameObject());
    Step(1.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace
