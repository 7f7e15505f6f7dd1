/*
 * Checks which quads the sprite batch drops and which it keeps, using its quad counter and pixels
 * read back from the target. A quad is judged against the bounds of the current target, narrowed
 * by the clip if one is set, so most tests set the target before they draw. The counter runs on
 * until it is reset, so a dropped quad shows as a count that does not move.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

// A 200x200 screen and one white texture; quads are given by their pixel bounds (y down).
class SpriteBatchTest : public HeadlessGraphics {
  protected:
    // The screen is opened before the texture is made, since an SDL texture belongs to one
    // renderer. White texels let the colour given to Quad reach the pixels unchanged.
    void SetUp() override {
        HeadlessGraphics::SetUp();
        OpenScreen(200, 200);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
        white = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        batch().ResetStats();
    }
    void TearDown() override {
        SDL_DestroyTexture(white);
        HeadlessGraphics::TearDown();
    }
    void Quad(float x0, float y0, float x1, float y1, SDL_Color c = {255, 0, 0, 255}) {
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        batch().DrawQuad(white, corners, Rect{0, 0, 1, 1}, c);
    }
    static SpriteBatch& batch() { return Graphics::batch(); }
    SDL_Texture* white = nullptr;
};

TEST_F(SpriteBatchTest, QuadsWhollyOutsideTheTargetOrClipAreDroppedAndTheRestDraw) {
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        bool clipped;  // to 50..150 both ways
        bool kept;
        int seenX, seenY;  // a pixel the quad paints when kept
    };
    // The last row spans x 10 to 80, of which only 50 to 80 is inside the clip, so its pixel (70,
    // 80) is taken from that part.
    const Case cases[] = {
        {"above the screen", 20, -120, 180, -20, false, false, 0, 0},
        {"right of the screen", 210, 20, 300, 180, false, false, 0, 0},
        {"half off the top edge", 20, -50, 60, 40, false, true, 40, 20},
        {"larger than the screen", -100, -100, 300, 300, false, true, 100, 100},
        {"on the screen outside the clip", 10, 10, 40, 40, true, false, 0, 0},
        {"across the clip's edge", 10, 60, 80, 90, true, true, 70, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        batch().ResetStats();
        batch().SetTarget(nullptr);
        const SDL_Rect clip{50, 50, 100, 100};
        batch().SetClip(c.clipped ? &clip : nullptr);
        Quad(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(batch().quads(), c.kept ? 1 : 0);
        if (c.kept) {
            EXPECT_TRUE(Near(Pixel(c.seenX, c.seenY), {255, 0, 0, 255})) << Pixel(c.seenX, c.seenY);
        }
        batch().SetClip(nullptr);
    }
}

TEST_F(SpriteBatchTest, ARotatedQuadOverlappingTheScreenOnlyByItsCornerStillDraws) {
    batch().SetTarget(nullptr);
    // A diamond whose bounds reach 10 pixels into the screen's left edge.
    const Vec2 corners[4] = {{-40, 100}, {10, 50}, {60, 100}, {10, 150}};
    batch().DrawQuad(white, corners, Rect{0, 0, 1, 1}, SDL_Color{255, 0, 0, 255});
    EXPECT_EQ(batch().quads(), 1);
    EXPECT_TRUE(Near(Pixel(5, 100), {255, 0, 0, 255})) << Pixel(5, 100);
}

// The bounds follow the target: a picture larger than the screen takes quads the screen could not show,
// and the screen afterwards drops them again.
TEST_F(SpriteBatchTest, BoundsFollowTheTargetDrawnInto) {
    auto big = Texture::CreateTarget(400, 400);
    ASSERT_TRUE(big);
    batch().SetTarget(big->sdl());
    Quad(300, 300, 350, 350, {0, 255, 0, 255});
    EXPECT_EQ(batch().quads(), 1) << "inside the picture, past the screen";
    // SDL reads straight from the current target below, so the batched quad has to be submitted
    // first.
    batch().Flush();
    Uint32 v = 0;
    SDL_Rect r{320, 320, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &v, 4);
    EXPECT_EQ((v >> 8) & 0xFF, 255u) << "the quad reached the picture";
    batch().SetTarget(nullptr);
    Quad(300, 300, 350, 350, {0, 255, 0, 255});
    // Still the 1 from the quad in the picture: nothing has reset the counter, so keeping this
    // second quad would make it 2.
    EXPECT_EQ(batch().quads(), 1) << "the screen ends at 200";
}

TEST_F(SpriteBatchTest, NothingIsDroppedBeforeATargetIsKnown) {
    batch().Reset();
    // Lies past the 200 pixel screen and still counts, because after Reset there are no bounds to
    // compare it with.
    Quad(250, 250, 260, 260);
    EXPECT_EQ(batch().quads(), 1);
}

}  // namespace
