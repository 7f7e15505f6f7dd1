/*
 * Renders small UI scenes and checks single pixels of the result, covering images, fills, masks,
 * slicing, text and textures. A typical test builds objects on the canvas, sets their properties,
 * calls DrawUi and samples points chosen just inside or outside an expected edge. Properties are
 * often changed and drawn again on the same object, so a later check also shows that the earlier
 * state does not linger. Text is measured through its preferred size after a draw, since layout
 * depends on the font.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 270x480 screen: the canvas is 1080x1920 at a quarter scale.
class UiDrawingTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        OpenScreen(270, 480);
        canvas = MakeCanvas();
    }
    // Canvas coordinates from the centre to SDL pixels.
    static SDL_Point At(float cx, float cy) {
        // Four canvas units make one pixel and y is flipped: (-396, 196) becomes pixel (36, 191).
        return {static_cast<int>(135 + cx / 4), static_cast<int>(240 - cy / 4)};
    }
    // Valid only for the 270x480 screen; a test that opens another size has to work out its own
    // pixels.
    SDL_Color PixelAt(float cx, float cy) {
        SDL_Point p = At(cx, cy);
        return Pixel(p.x, p.y);
    }
    Canvas* canvas = nullptr;
};

// Black also stands for the background, so it is expected wherever nothing was drawn.
const SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(UiDrawingTest, ImageColourLandsAtItsPixelsInTheScreenshot) {
    MakeImage("Red", canvas->transform(), {0, 1}, {200, -200}, {200, 200},
              Color(1, 0, 0));  // centred at (200, -200) from top left
    DrawUi();
    std::filesystem::path png = dataDir / "shot.png";
    std::filesystem::create_directories(dataDir);
    ASSERT_EQ(IMG_SavePNG(surface, png.string().c_str()), 0);
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded file may have another pixel layout, so it is converted to ARGB for the shifts in
    // px to pick the right channels.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    auto px = [&](int x, int y) {
        // The pitch counts bytes, so the row is found through a byte pointer before indexing whole
        // 32-bit pixels.
        Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x];
        return SDL_Color{Uint8(v >> 16), Uint8(v >> 8), Uint8(v), Uint8(v >> 24)};
    };
    // The rect spans canvas x 100..300, y 100..300 from the top left: pixels 25..75.
    EXPECT_TRUE(Near(px(50, 50), kRed)) << px(50, 50);
    // Samples keep a pixel or two away from the edges at 25 and 75, where blending could give a
    // mixed colour.
    EXPECT_TRUE(Near(px(26, 26), kRed)) << px(26, 26);
    EXPECT_TRUE(Near(px(23, 50), kBlack)) << px(23, 50);
    EXPECT_TRUE(Near(px(50, 77), kBlack)) << px(50, 77);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
}

TEST_F(UiDrawingTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    MakeImage("Under", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400}, Color(1, 0, 0));
    Canvas* top = MakeCanvas(5);
    MakeImage("Over", top->transform(), {0.5f, 0.5f}, {100, 0}, {200, 200}, Color(0, 0, 1));
    // The point (100, 0) lies in both images. Raising the first canvas from 0 to 10 passes the
    // other's 5, and setting it back reverses the result.
    canvas->sortingOrder = 10;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(100, 0), kRed)) << "the canvas with order 10 is above";
    canvas->sortingOrder = 0;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(100, 0), kBlue));
    EXPECT_TRUE(Near(PixelAt(-150, 0), kRed));
}

TEST_F(UiDrawingTest, FillAmountCropsHorizontallyAndRadially) {
    Image* img = MakeImage("Bar", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400}, Color(1, 0, 0));
    img->type = Image::Type::FILLED;
    // A quarter of 400 is 100 units, so red covers x -200..-100: -160 is filled and -60 is not.
    // With the origin on the right it covers 100..200.
    img->SetFillAmount(0.25f);
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(-160, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(-60, 0), kBlack)) << PixelAt(-60, 0);
    img->fillOrigin = 1;  // from the right
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(160, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(-160, 0), kBlack));
    // Radial from the top, clockwise, a quarter: the upper-right quadrant only.
    img->fillMethod = Image::FillMethod::RADIAL_360;
    img->fillOrigin = 2;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(100, 100), kRed)) << PixelAt(100, 100);
    EXPECT_TRUE(Near(PixelAt(-100, 100), kBlack));
    EXPECT_TRUE(Near(PixelAt(100, -100), kBlack));
    // Three quarters clockwise from the top fill everything but the upper-left quadrant.
    img->SetFillAmount(0.75f);
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(100, -100), kRed));
    EXPECT_TRUE(Near(PixelAt(-100, -100), kRed));
    EXPECT_TRUE(Near(PixelAt(-100, 100), kBlack)) << PixelAt(-100, 100);
    img->SetFillAmount(0);
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(100, 100), kBlack));
}

TEST_F(UiDrawingTest, MaskClipsChildrenAndGroupAlphaFades) {
    auto* view = MakeRect("View", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400});
    // The image still gives the mask its shape but is not drawn itself, so its green must not
    // appear.
    view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    view->gameObject()->AddComponent<Image>()->color = Color(0, 1, 0);
    MakeImage("Wide", view, {0.5f, 0.5f}, {}, {1000, 100}, Color(1, 0, 0));
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(150, 0), kRed));
    // The child reaches x 500 but the view ends at 200, so 300 is inside the child and outside the
    // mask.
    EXPECT_TRUE(Near(PixelAt(300, 0), kBlack)) << "clipped by the mask";
    EXPECT_TRUE(Near(PixelAt(0, 150), kBlack)) << "hidden mask graphic";
    // The group sits on the parent, yet the child fades: half of 255 over black is about 128.
    view->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    DrawUi();
    SDL_Color p = PixelAt(150, 0);
    EXPECT_NEAR(p.r, 128, 3) << p;
}

// A red 120-unit square with round corners of `radius`, its borders as wide as the corners.
std::shared_ptr<Sprite> RoundedRed(float radius) {
    auto art = std::make_shared<VectorArt>();
    art->size = {120, 120};
    // The borders mark the parts that slicing leaves unstretched. With radius 60 they meet in the
    // middle of the 120-unit square, which makes the pill used for the progress bar.
    for (float& b : art->border) b = radius;
    art->AddRoundedRect({0, 0, 120, 120}, radius, Paint::Solid(Color(1, 0, 0)));
    return Sprite::FromArt(art);
}

TEST_F(UiDrawingTest, SlicedPanelKeepsRoundCornersAtAnySize) {
    Image* img = MakeImage("Panel", canvas->transform(), {0.5f, 0.5f}, {}, {800, 400});
    img->sprite = RoundedRed(40);
    img->type = Image::Type::SLICED;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(-390, 0), kRed)) << "straight edge";
    // The corner's arc is centred at (-360, 160). This point is 36 units away on both axes, about
    // 51 in all, so it falls outside the radius of 40.
    EXPECT_TRUE(Near(PixelAt(-396, 196), kBlack))
        << "the corner is rounded with its 40-unit radius, not stretched";
    // Only 12 units from the arc's centre on both axes, so it is red. Corners stretched along with
    // the panel would leave this point empty.
    EXPECT_TRUE(Near(PixelAt(-372, 172), kRed)) << PixelAt(-372, 172);
}

// A progress bar: a pill (borders of half its size) filled along its length keeps its round ends.
TEST_F(UiDrawingTest, ALinearFillOfABorderedSpriteKeepsItsRoundEnds) {
    Image* img = MakeImage("Bar", canvas->transform(), {0.5f, 0.5f}, {}, {800, 120});
    img->sprite = RoundedRed(60);
    img->type = Image::Type::FILLED;
    img->SetFillAmount(1);
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(0, 52), kRed)) << "full height in the middle, not an ellipse";
    // The round end is centred at (-340, 0); this point is about 79 units from it, beyond the
    // radius of 60.
    EXPECT_TRUE(Near(PixelAt(-396, 56), kBlack)) << "the end is round";
    img->SetFillAmount(0.5f);
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(-200, 52), kRed)) << PixelAt(-200, 52);
    // At half fill the bar ends at x 0 and its round end is centred at (-60, 0), again about 79
    // units away. A straight crop of the full pill would be red here.
    EXPECT_TRUE(Near(PixelAt(-4, 56), kBlack)) << "the filled part ends round";
    EXPECT_TRUE(Near(PixelAt(200, 0), kBlack)) << "nothing past the fill";
}

TEST_F(UiDrawingTest, TextDrawsInItsColourInsideItsRect) {
    auto* rt = MakeRect("Label", canvas->transform(), {0.5f, 0.5f}, {}, {800, 200});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText("HHHH");
    t->fontSize = 120;
    t->color = Color(1, 1, 0);
    DrawUi();
    EXPECT_GT(t->preferredSize().x, 200);
    EXPECT_LT(t->preferredSize().x, 800);
    int yellow = 0;
    // Counts matching pixels along the middle row instead of naming positions, because the exact
    // glyph shapes depend on the font.
    for (int x = 0; x < 270; ++x) yellow += Near(Pixel(x, 240), {255, 255, 0, 255}, 12);
    EXPECT_GT(yellow, 10);
    t->alignment = TextAnchor::UPPER_LEFT;
    DrawUi();
    int left = 0;
    // The 800x200 rect covers pixels 35..235 by 215..265, so this 25-pixel square starts at its
    // upper-left corner.
    for (int x = 35; x < 60; ++x)
        for (int y = 215; y < 240; ++y) left += Near(Pixel(x, y), {255, 255, 0, 255}, 12);
    EXPECT_GT(left, 10) << "upper-left text starts at the rect's left edge";
}

TEST_F(UiDrawingTest, LongTextWrapsAtTheRectWidth) {
    auto* rt = MakeRect("Label", canvas->transform(), {0.5f, 0.5f}, {}, {3000, 400});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText("The hero frees the princess of the tallest tower");
    t->fontSize = 60;
    DrawUi();
    // The rect is 3000 wide at first so that the text stays on one line and gives a height to
    // compare with.
    float oneLine = t->preferredSize().y;
    rt->SetSizeDelta({360, 400});
    DrawUi();
    EXPECT_LE(t->preferredSize().x, 361);
    // More than two and a half times the single height means at least three lines. The width limit
    // of 361 leaves one unit for rounding.
    EXPECT_GT(t->preferredSize().y, oneLine * 2.5f) << "wrapped over several lines";
    // The rect is still 360 wide, so the height can only return to one line if the text runs past
    // its edge.
    t->wrap = false;
    DrawUi();
    EXPECT_NEAR(t->preferredSize().y, oneLine, 1);
    EXPECT_GT(t->preferredSize().x, 1000) << "overflows when not wrapping";
}

TEST_F(UiDrawingTest, SlicedPanelAtFractionalPlacesHasNoSeams) {
    auto art = std::make_shared<VectorArt>();
    art->size = {120, 120};
    art->border[0] = art->border[1] = art->border[2] = art->border[3] = 40;
    art->AddRoundedRect({0, 0, 120, 120}, 40, Paint::Solid(Color(1, 0, 0)));
    // Reopening at 540x960 doubles the scale to one half. The canvas is made anew for it and the
    // member repointed.
    OpenScreen(540, 960);
    canvas = MakeCanvas();
    Image* img = MakeImage("Panel", canvas->transform(), {0.5f, 0.5f}, {}, {});
    img->sprite = Sprite::FromArt(art);
    img->type = Image::Type::SLICED;
    // Offsets and sizes in steps of a fifth of a pixel at half scale: slice edges fall between pixels.
    for (int step = 0; step < 25; ++step) {
        // 0.8 units are 0.4 pixels, so five steps give the fractions 0, 0.4, 0.8, 0.2 and 0.6. The
        // 25 steps pair each x offset with each y offset once.
        Vec2 place{0.8f * static_cast<float>(step % 5), 0.8f * static_cast<float>(step / 5)};
        Vec2 size{601.0f + 2.4f * static_cast<float>(step), 301.0f + 1.6f * static_cast<float>(step)};
        auto* rt = static_cast<RectTransform*>(img->transform());
        rt->SetAnchoredPosition(place);
        rt->SetSizeDelta(size);
        DrawUi();
        SDL_Point centre{static_cast<int>(270 + place.x / 2), static_cast<int>(480 - place.y / 2)};
        // Half the size at half scale is a quarter of it; 3 pixels less keeps the scan off the
        // outer edges. A width of 601 gives 150 - 3 = 147.
        int halfW = static_cast<int>(size.x / 4) - 3, halfH = static_cast<int>(size.y / 4) - 3;
        int holes = 0;
        // The horizontal scan crosses the upright slice edges and the vertical scan the level
        // ones, so a gap at either shows as a pixel that is not red.
        for (int x = centre.x - halfW; x <= centre.x + halfW; ++x) holes += !Near(Pixel(x, centre.y), kRed);
        for (int y = centre.y - halfH; y <= centre.y + halfH; ++y) holes += !Near(Pixel(centre.x, y), kRed);
        EXPECT_EQ(holes, 0) << "at " << place.x << "," << place.y << " size " << size.x << "x" << size.y;
    }
}

// Best fit shrinks a text that is too large for its rectangle, never grows it, and stops at its minimum.
TEST_F(UiDrawingTest, BestFitTextShrinksIntoItsRect) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
        // True when the text overflows at size 100 and so must get smaller; fits tells whether it
        // then goes in before reaching the minimum of 40.
        bool shrinks;
        bool fits;
    };
    const Case cases[] = {
        {"CHOOSE YOUR KINGDOM", {600, 160}, false, true, true},                              // too wide
        {"Beat only the weaker foes, then take their power", {700, 160}, true, true, true},  // too tall
        {"OK", {600, 160}, false, false, true},                                              // fits already
        {"A VERY LONG LABEL THAT CANNOT EVER FIT", {120, 40}, false, true, false},           // at its minimum
    };
    for (const Case& c : cases) {
        auto* rt = MakeRect("Label", canvas->transform(), {0.5f, 0.5f}, {}, c.box);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(c.text);
        t->fontSize = 100;
        t->outlineWidth = 6;
        t->wrap = c.wrap;
        t->resizeTextMinSize = 40;
        DrawUi();
        // Taken before best fit is switched on, to prove that the case really overflows, or does
        // not, at full size.
        bool overflowedAtFull = t->Overflows();
        t->resizeTextForBestFit = true;
        DrawUi();
        EXPECT_EQ(overflowedAtFull, c.shrinks) << c.text;
        EXPECT_EQ(t->shownFontSize() < 100, c.shrinks) << c.text << " at " << t->shownFontSize();
        EXPECT_GE(t->shownFontSize(), 40) << c.text;
        EXPECT_EQ(t->Overflows(), !c.fits)
            << c.text << " laid out " << t->preferredSize().x << "x" << t->preferredSize().y;
        // The last case stays too large even at its minimum, so the box limits apply only to those
        // that fit. The 4 units allow for rounding.
        if (c.fits) {
            EXPECT_LE(t->preferredSize().x, c.box.x + 4) << c.text;
            EXPECT_LE(t->preferredSize().y, c.box.y + 4) << c.text;
        }
        // The same label gets a short text and a roomy box, so a size left over from the earlier
        // shrink would show.
        t->SetText("OK");
        rt->SetSizeDelta({600, 160});
        DrawUi();
        EXPECT_EQ(t->shownFontSize(), 100) << "a shorter text gets its full size back after " << c.text;
        // The label is removed and a frame run, so labels from earlier cases do not pile up on the
        // canvas.
        engine::Object::Destroy(rt->gameObject());
        Frames(1);
    }
}

TEST_F(UiDrawingTest, RawImageRepeatsAScrollingTexture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    px[0] = 0xFFFF0000;  // red left half
    px[1] = 0xFF0000FF;  // blue right half
    auto tex = Texture::FromSurface(s);
    SDL_FreeSurface(s);
    // Nearest sampling keeps the two texels as flat halves with a hard edge instead of a blend.
    SDL_SetTextureScaleMode(tex->sdl(), SDL_ScaleModeNearest);
    auto* rt = MakeRect("Raw", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400});
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->texture = tex;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(-100, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(100, 0), kBlue));
    // The left sample now reads u 0.75, which is blue. The right one reads 1.25, which wraps to
    // 0.25 and is red.
    raw->SetUvRect({0.5f, 0, 1, 1});  // half a repeat to the right
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(-100, 0), kBlue)) << PixelAt(-100, 0);
    EXPECT_TRUE(Near(PixelAt(100, 0), kRed)) << PixelAt(100, 0);
}

}  // namespace

// A full-screen background on a screen of another shape covers it keeping its aspect: the middle of the
// art shows, the sides are cropped, nothing is stretched.
TEST_F(UiDrawingTest, EnvelopeAspectCoversTheRectAndCropsTheSides) {
    auto art = std::make_shared<VectorArt>();
    art->size = {200, 100};
    // The outer stripes are green and the inner ones red and blue, so green near the sides means
    // the art was squeezed in, not cropped.
    const Color stripes[4] = {Color(0, 1, 0), Color(1, 0, 0), Color(0, 0, 1), Color(0, 1, 0)};
    for (int i = 0; i < 4; ++i)
        art->AddRoundedRect({50.0f * static_cast<float>(i), 0, 50, 100}, 0, Paint::Solid(stripes[i]));
    Image* img = MakeImage("Wide", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400});
    img->sprite = Sprite::FromArt(art);
    // Covering 400x400 scales the 200x100 art by 4 to 800x400, leaving art x 50..150 in view.
    // Canvas x -180 then reads art x 55, in the red stripe.
    img->envelopeAspect = true;
    DrawUi();
    EXPECT_TRUE(Near(PixelAt(-180, 0), kRed, 20)) << PixelAt(-180, 0);
    EXPECT_TRUE(Near(PixelAt(180, 0), kBlue, 20)) << PixelAt(180, 0);
    EXPECT_TRUE(Near(PixelAt(-100, 190), kRed, 20)) << "covers the full height";
    img->envelopeAspect = false;
    Clear();
    DrawUi();
    // Stretched to the rect, the art's full width is visible, and canvas x -180 reads art x 10, in
    // the outer green stripe.
    EXPECT_TRUE(Near(PixelAt(-180, 0), {0, 255, 0, 255}, 20)) << "stretched, the outer stripes show";
}
