/*
 * Proves that an orthographic camera turns screen pixels into world points and back, and that the
 * right camera is picked as the main one. The conversion tests fix a screen size first, then build
 * a camera through the fixture and compare its answers with values worked out by hand. The
 * orthographic size is half the visible height in world units; the visible width follows from the
 * aspect of whatever the camera draws to, be it screen, texture or viewport.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

class CameraTest : public HeadlessGraphics {
  protected:
    Camera* MakeCamera(Vec3 pos, float size) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(pos);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

struct ConversionCase {
    int screenW, screenH;
    Vec3 camPos;
    float size;
    Vec2 screen;
    Vec2 world;
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    // Third row by hand: the aspect is 1080 / 1920 = 0.5625, so half the width is 5 * 0.5625
    // units, and the top right pixel shows x = 2 + 2.8125 and y = 3 + 5 = 8.
    const ConversionCase cases[] = {
        {1080, 1920, {0, 0, -10}, 5, {540, 960}, {0, 0}},
        {1080, 1920, {2, 3, -10}, 5, {540, 960}, {2, 3}},
        {1080, 1920, {2, 3, -10}, 5, {1080, 1920}, {2 + 5 * 0.5625f, 8}},
        {1080, 1920, {2, 3, -10}, 5, {0, 0}, {2 - 5 * 0.5625f, -2}},
        {1000, 500, {0, 0, -10}, 10, {1000, 250}, {20, 0}},
        {1000, 500, {-4, 1, -10}, 2.5f, {250, 0}, {-4 - 2.5f, 1 - 2.5f}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.screenW, c.screenH, 1);
        Runtime::Reset();
        Camera* cam = MakeCamera(c.camPos, c.size);
        // The cameras stand at z = -10, so a depth of 10 lands on the world plane z = 0.
        Vec3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.screenW << "x" << c.screenH;
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
        EXPECT_NEAR(w.z, 0, 1e-3f) << "z is measured from the camera";
        Vec3 s = cam->WorldToScreenPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, 10, 1e-3f);
    }
}

TEST_F(CameraTest, RenderTextureCameraMeasuresItsTarget) {
    OpenScreen(400, 800);
    Camera* cam = MakeCamera({10, 10, -10}, 4);
    cam->targetTexture = Texture::CreateTarget(256, 256);
    ASSERT_TRUE(cam->targetTexture);
    // The screen is 400 by 800, so an aspect of 1 can come only from the square target.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    EXPECT_EQ(cam->pixelWidth(), 256);
    Vec3 corner = cam->ScreenToWorldPoint({256, 256, 0});
    EXPECT_NEAR(corner.x, 14, 1e-3f);
    EXPECT_NEAR(corner.y, 14, 1e-3f);
}

TEST_F(CameraTest, ViewportRectOffsetsScreenPoints) {
    Screen::SetSize(1000, 1000, 1);
    Camera* cam = MakeCamera({0, 0, -10}, 1);
    cam->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // upper-right quarter
    // The rect spans pixels 500 to 1000 on both axes. Its middle, 750, shows the camera's own
    // position, and world (1, 1) lies 250 pixels further, at 1000.
    Vec3 centre = cam->ScreenToWorldPoint({750, 750, 0});
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    Vec3 s = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(s.x, 1000, 1e-3f);
    EXPECT_NEAR(s.y, 1000, 1e-3f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    Camera* first = MakeCamera({}, 5);
    Camera* tagged = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // A tag does not help an inactive camera: the choice falls back to the untagged one.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
