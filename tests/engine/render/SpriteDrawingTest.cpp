#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ArtRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> Square(Color c, float px = 100) {
    auto art = std::make_shared<VectorArt>();
    art->size = {px, px};
    art->pixelsPerUnit = px;  // one world unit
    art->AddRoundedRect({0, 0, px, px}, 0, Paint::Solid(c));
    return Sprite::FromArt(art);
}

// Puts one comma before the last three digits: 1001 becomes "1,001", while 999 stays as it is.
// That is enough for the four-digit numbers used below.
std::string TextNumberLike(int v) {
    std::string s = std::to_string(v);
    return s.size() > 3 ? s.substr(0, s.size() - 3) + "," + s.substr(s.size() - 3) : s;
}

// 200x200 screen, a camera showing world -1..1 on both axes: 100 pixels per unit.
class SpriteDrawingTest : public HeadlessGraphics {
  protected:
    void SetUp() override {
        HeadlessGraphics::SetUp();
        OpenScreen(200, 200);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::FromHex("102030");
    }
    SpriteRenderer* Place(const char* name, Color c, Vec3 pos, int order = 0, const char* layer = "Default") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Square(c);
        sr->sortingOrder = order;
        sr->SetSortingLayerName(layer);
        return sr;
    }
    // The order matters: the frame is begun before the cameras queue their sprites, and the flush
    // puts the queued sprites on their target.
    void Draw() {
        Graphics::BeginFrame();
        WorldRenderer::RenderCameras();
        Graphics::batch().Flush();
    }
    Camera* camera = nullptr;
};

TEST_F(SpriteDrawingTest, SpriteCoversItsWorldRectangle) {
    Place("red", Color(1, 0, 0), {0.5f, 0.5f, 0});  // covers world 0..1 x 0..1: pixels x 100..200, y 0..100
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 50), {255, 0, 0, 255})) << Pixel(150, 50);
    // The samples sit two or three pixels from the edges at x = 100 and y = 100, close enough to
    // catch a shifted sprite without hitting a blended edge pixel.
    EXPECT_TRUE(Near(Pixel(102, 98), {255, 0, 0, 255})) << Pixel(102, 98);
    EXPECT_TRUE(Near(Pixel(97, 50), {0x10, 0x20, 0x30, 255})) << Pixel(97, 50);
    EXPECT_TRUE(Near(Pixel(150, 103), {0x10, 0x20, 0x30, 255})) << Pixel(150, 103);
}

// Each framing a scene prepares draws the sprite from a raster of the size it draws it (within a pixel:
// SDL copies it 1:1), a sprite hidden then is prepared too, and a zoom between the framings makes nothing.
TEST_F(SpriteDrawingTest, EachPreparedFramingDrawsItsArtAtItsDrawnSize) {
    SpriteRenderer* shown = Place("shown", Color(1, 0, 0), {0, 0, 0});
    SpriteRenderer* later = Place("later", Color(0, 0, 1), {0.5f, 0, 0});
    later->gameObject()->SetActive(false);
    const float framings[] = {1.0f, 1.37f, 2.9f, 0.8f};
    for (float size : framings) WorldRenderer::Warm(*camera, size);
    later->gameObject()->SetActive(true);
    const uint64_t uploads = Texture::uploads();
    for (float size : framings) {
        SCOPED_TRACE(size);
        camera->orthographicSize = size;
        Draw();
        EXPECT_EQ(ArtCache::rasterizedThisFrame(), 0);
        // 200 pixels show 2 x size world units; the art is 100 units a world unit.
        const float drawn = 100.0f / size;
        for (SpriteRenderer* sr : {shown, later}) {
            const ArtRaster r = ArtCache::Get(*sr->sprite->art(), drawn / 100.0f, drawn / 100.0f);
            EXPECT_NEAR(static_cast<float>(r.width), drawn, 1.0f) << sr->gameObject()->name;
            EXPECT_NEAR(static_cast<float>(r.height), drawn, 1.0f) << sr->gameObject()->name;
        }
    }
    for (int f = 0; f <= 60; ++f) {
        camera->orthographicSize = 0.8f + 2.1f * static_cast<float>(f) / 60.0f;
        Draw();
        EXPECT_EQ(ArtCache::rasterizedThisFrame(), 0) << "zoom frame " << f;
    }
    EXPECT_EQ(Texture::uploads(), uploads);
}

struct OrderCase {
    const char* what;
    int orderA;
    const char* layerA;
    float zA;
    int orderB;
    const char* layerB;
    float zB;
    bool aOnTop;
};

TEST_F(SpriteDrawingTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    const OrderCase cases[] = {
        {"higher order on top", 2, "Default", 0, 1, "Default", 0, true},
        {"lower order below", 0, "Default", 0, 1, "Default", 0, false},
        {"layer beats order", -5, "Foreground", 0, 50, "Default", 0, true},
        {"nearer z on top at equal order", 0, "Default", -1, 0, "Default", 1, true},
        {"farther z below at equal order", 0, "Default", 2, 0, "Default", 1, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Place("a", Color(1, 0, 0), {0, 0, c.zA}, c.orderA, c.layerA);
        Place("b", Color(0, 0, 1), {0, 0, c.zB}, c.orderB, c.layerB);
        Draw();
        SDL_Color want = c.aOnTop ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
        EXPECT_TRUE(Near(Pixel(100, 100), want)) << c.what << " got " << Pixel(100, 100);
    }
}

// The drawing order is kept from one frame to the next: a change made after a frame was drawn reorders
// the next one, among many other renderers too (those take the full sort).
TEST_F(SpriteDrawingTest, TheOrderFollowsChangesMadeAfterAFrameWasDrawn) {
    struct Case {
        const char* what;
        int crowd;  // other renderers, away from the pixel looked at
        void (*change)(SpriteRenderer* red, GameObject* parent);
    };
    const Case cases[] = {
        {"its order lowered", 0, [](SpriteRenderer* red, GameObject*) { red->sortingOrder = -1; }},
        {"moved farther at equal order", 0,
         [](SpriteRenderer* red, GameObject*) {
             red->sortingOrder = 0;
             red->transform()->SetLocalPosition({0, 0, 5});
         }},
        {"its parent moved farther", 0,
         [](SpriteRenderer* red, GameObject* parent) {
             red->sortingOrder = 0;
             parent->transform()->SetPosition({0, 0, 5});
         }},
        {"put on a lower layer", 0,
         [](SpriteRenderer* red, GameObject*) { red->SetSortingLayerName("Background"); }},
        {"its order lowered among many", 100,
         [](SpriteRenderer* red, GameObject*) { red->sortingOrder = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (int i = 0; i < c.crowd; ++i)
            Place("crowd", Color(0, 1, 0), {5, 5, static_cast<float>(i % 7)}, i % 5);
        GameObject* parent = GameObject::Create("parent");
        SpriteRenderer* red = Place("red", Color(1, 0, 0), {0, 0, 0}, 1);
        red->transform()->SetParent(parent->transform(), true);
        Place("blue", Color(0, 0, 1), {0, 0, 1}, 0);
        Draw();
        ASSERT_TRUE(Near(Pixel(100, 100), {255, 0, 0, 255})) << Pixel(100, 100);
        c.change(red, parent);
        Draw();
        EXPECT_TRUE(Near(Pixel(100, 100), {0, 0, 255, 255})) << Pixel(100, 100);
        // A renderer joining later takes its place in the kept order.
        Place("green", Color(0, 1, 0), {0, 0, 0}, 10);
        Draw();
        EXPECT_TRUE(Near(Pixel(100, 100), {0, 255, 0, 255})) << Pixel(100, 100);
    }
}

TEST_F(SpriteDrawingTest, ColourAlphaAndFlagsAreHonoured) {
    SpriteRenderer* sr = Place("half", Color(1, 1, 1, 0.5f), {0, 0, 0});
    Draw();
    SDL_Color p = Pixel(100, 100);
    // White at half alpha over the background's red of 16 gives about (255 + 16) / 2 = 135.
    EXPECT_NEAR(p.r, (255 + 0x10) / 2, 3) << p;
    sr->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 100), {0x10, 0x20, 0x30, 255}));
    sr->SetEnabled(true);
    sr->gameObject()->layer = 5;
    // Each layer is one bit of the mask. Clearing bit 5 hides layer 5 and leaves the other layers
    // visible.
    camera->cullingMask = ~(1 << 5);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 100), {0x10, 0x20, 0x30, 255})) << "culled by the camera's mask";
}

TEST_F(SpriteDrawingTest, FlipXMirrorsTheArt) {
    auto art = std::make_shared<VectorArt>();
    art->size = {100, 100};
    art->AddRoundedRect({0, 0, 50, 100}, 0, Paint::Solid(Color(0, 1, 0)));  // left half green
    GameObject* go = GameObject::Create("half");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromArt(art);
    Draw();
    // The samples lie 20 pixels to either side of the middle column, so mirroring must swap which
    // of them is green.
    EXPECT_TRUE(Near(Pixel(80, 100), {0, 255, 0, 255})) << Pixel(80, 100);
    EXPECT_FALSE(Near(Pixel(120, 100), {0, 255, 0, 255}));
    sr->flipX = true;
    Draw();
    EXPECT_FALSE(Near(Pixel(80, 100), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(120, 100), {0, 255, 0, 255})) << Pixel(120, 100);
}

TEST_F(SpriteDrawingTest, SecondCameraRendersIntoItsTexture) {
    // Far outside the main camera's view of -1 to 1, but right in front of the second camera,
    // which stands at the same x and y.
    Place("red", Color(1, 0, 0), {10, 10, 0});
    GameObject* go = GameObject::Create("Minimap");
    go->transform()->SetPosition({10, 10, -10});
    auto* mini = go->AddComponent<Camera>();
    mini->orthographicSize = 1;
    mini->targetTexture = Texture::CreateTarget(64, 64);
    ASSERT_TRUE(mini->targetTexture);
    Draw();
    EXPECT_TRUE(Near(Pixel(100, 100), {0x10, 0x20, 0x30, 255})) << "the main camera does not see it";
    // Pixel reads from the current render target, so the texture is bound for the read and the
    // screen is put back afterwards. Draw has already flushed the batch, so no leftover sprites
    // land in the texture. The middle of a 64 pixel target is at 32.
    SDL_SetRenderTarget(renderer, mini->targetTexture->sdl());
    SDL_Color p = Pixel(32, 32);
    SDL_SetRenderTarget(renderer, nullptr);
    EXPECT_TRUE(Near(p, {255, 0, 0, 255})) << p;
}

TEST_F(SpriteDrawingTest, WorldTextDrawsItsColourAndOutline) {
    GameObject* go = GameObject::Create("label");
    auto* t = go->AddComponent<TextMesh>();
    t->text = "IIII";
    t->fontSize = 10;  // one unit per em: about 100 pixels
    t->color = Color(1, 1, 0);
    t->outlineWidth = 0.08f;
    t->outlineColor = Color(0, 0, 1);
    Draw();
    ASSERT_GT(t->renderedSize().x, 0.5f);
    int yellow = 0, blue = 0;
    // Walks the pixel row through the middle of the text, crossing the upright strokes and their
    // outlines. The counts are lower bounds because stroke widths depend on the font.
    for (int x = 40; x < 160; ++x) {
        SDL_Color p = Pixel(x, 100);
        yellow += Near(p, {255, 255, 0, 255}, 10);
        blue += Near(p, {0, 0, 255, 255}, 10);
    }
    EXPECT_GT(yellow, 8);
    EXPECT_GT(blue, 4);
}

// A zoom between two prepared framings draws a label and a number from the larger framing's raster and
// glyphs: no text is rasterized during it.
TEST_F(SpriteDrawingTest, WorldTextMakesNothingDuringAZoomBetweenPreparedFramings) {
    for (const char* text : {"BOSS", "12,345"}) {
        SCOPED_TRACE(text);
        GameObject* go = GameObject::Create("label");
        auto* t = go->AddComponent<TextMesh>();
        t->text = text;
        t->fontSize = 4;
        t->outlineWidth = 0.1f;
        WorldRenderer::Warm(*camera, 1.0f);
        WorldRenderer::Warm(*camera, 2.0f);
        const uint64_t uploads = Texture::uploads();
        for (int f = 0; f <= 30; ++f) {
            camera->orthographicSize = 1.0f + static_cast<float>(f) / 30.0f;
            Draw();
        }
        EXPECT_EQ(Texture::uploads(), uploads);
        EXPECT_GT(t->renderedSize().x, 0.5f) << "the label is drawn";
        go->SetActive(false);
    }
}

// A level prepares its labels at each framing it will show; going back to one of them later draws from
// what was prepared, however many framings there are.
TEST_F(SpriteDrawingTest, WorldTextKeepsItsRasterForEachFramingItWasDrawnAt) {
    GameObject* go = GameObject::Create("label");
    auto* t = go->AddComponent<TextMesh>();
    t->text = "BOSS";
    t->fontSize = 3;
    t->outlineWidth = 0.1f;
    const float framings[] = {1.0f, 1.6f, 2.5f, 4.0f};
    for (float size : framings) {
        camera->orthographicSize = size;
        Draw();
    }
    const uint64_t prepared = Texture::uploads();
    for (int round = 0; round < 2; ++round) {
        for (float size : framings) {
            camera->orthographicSize = size;
            Draw();
        }
    }
    EXPECT_EQ(Texture::uploads(), prepared) << "no framing rasterizes the label again";
}

// Edge pixels must carry the full colour and express coverage in alpha alone. Were the colour
// multiplied by alpha, a half covered white pixel would hold a red of about 128 and, once blended
// by alpha again, would show as a dark rim.
TEST(ArtRasterizerTest, AntiAliasedEdgesKeepTheirColour) {
    VectorArt art;
    art.size = {64, 64};
    art.AddEllipse({2, 2, 60, 60}, Paint::Solid(Color(1, 1, 1)));
    SDL_Surface* s = ArtRasterizer::Rasterize(art, 1, 1);
    ASSERT_NE(s, nullptr);
    int partial = 0;
    for (int y = 0; y < 64; ++y) {
        // Rows are pitch bytes apart, which may be more than 64 * 4, so the offset is taken in
        // bytes before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 64; ++x) {
            Uint32 a = row[x] >> 24, r = (row[x] >> 16) & 0xFF;
            if (a > 0 && a < 255) {
                ++partial;
                EXPECT_GE(r, 250u) << "edge at " << x << "," << y << " darkened (alpha " << a << ")";
            }
        }
    }
    // Without this count the test would pass on a hard-edged ellipse, where the check inside the
    // loop never runs.
    EXPECT_GT(partial, 20) << "edges are anti-aliased";
    SDL_FreeSurface(s);
}

TEST(ArtRasterizerTest, PixelSizeFollowsTheScale) {
    VectorArt art;
    art.size = {40, 20};
    int w = 0, h = 0;
    ArtRasterizer::PixelSize(art, 2.5f, 2.5f, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    // Both limits at once: 40 * 1000 = 40000 is cut to 4096, and 20 * 0.001 = 0.02 is raised to
    // one pixel.
    ArtRasterizer::PixelSize(art, 1000, 0.001f, w, h);
    EXPECT_EQ(w, 4096);
    EXPECT_EQ(h, 1);
}

}  // namespace

// Rasters made on a renderer that has been replaced belong to freed memory: the art and the text are
// drawn again on the new renderer, never from the old textures.
TEST_F(SpriteDrawingTest, ArtAndTextDrawAfterTheRendererIsReplaced) {
    Place("red", Color(1, 0, 0), {0.5f, 0.5f, 0});
    GameObject* go = GameObject::Create("label");
    go->transform()->SetPosition({-0.5f, -0.5f, 0});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "IIII";
    t->fontSize = 5;
    t->color = Color(1, 1, 0);
    Draw();
    // Stops here unless the art was really drawn on the first renderer; otherwise the second draw
    // would prove nothing about old textures.
    ASSERT_TRUE(Near(Pixel(150, 50), {255, 0, 0, 255}));

    // Swap renderers the way a lost device or a new window does, without telling any cache.
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* nextRenderer = SDL_CreateSoftwareRenderer(next);
    // The new renderer is installed before the old one is destroyed, so Graphics does not hold a
    // dead pointer in between.
    Graphics::SetRenderer(nextRenderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The fixture takes over the new pair: Clear and Pixel use it from here on, and TearDown frees
    // it.
    surface = next;
    renderer = nextRenderer;
    Clear();
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 50), {255, 0, 0, 255})) << Pixel(150, 50);
    int yellow = 0;
    // The label stands at world (-0.5, -0.5), which is pixel (50, 150), so the left half of row
    // 150 crosses it.
    for (int x = 0; x < 100; ++x) yellow += Near(Pixel(x, 150), {255, 255, 0, 255}, 10);
    EXPECT_GT(yellow, 4);
}

// Cameras walk only the renderers that can draw: hidden objects, disabled renderers, templates kept
// outside the scene and destroyed objects are not on the list.
TEST_F(SpriteDrawingTest, OnlyEnabledRenderersOnActiveObjectsAreWalked) {
    auto listed = [](const Renderer* r) {
        // Fetches the list anew on each call, so the answer reflects the changes made just before
        // it.
        const auto& a = Renderer::Active();
        return std::find(a.begin(), a.end(), r) != a.end();
    };
    SpriteRenderer* sr = Place("red", Color(1, 0, 0), {0.5f, 0.5f, 0});
    EXPECT_TRUE(listed(sr));
    sr->gameObject()->SetActive(false);
    EXPECT_FALSE(listed(sr));
    sr->gameObject()->SetActive(true);
    EXPECT_TRUE(listed(sr));
    sr->SetEnabled(false);
    EXPECT_FALSE(listed(sr));
    Draw();
    EXPECT_TRUE(Near(Pixel(150, 50), {0x10, 0x20, 0x30, 255})) << Pixel(150, 50);
    sr->SetEnabled(true);

    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    // The child's own active flag is untouched; it is hidden only through its parent, and showing
    // the parent must list it without any call on the child.
    child->transform()->SetParent(parent->transform(), false);
    auto* hidden = child->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(listed(hidden));
    parent->SetActive(true);
    EXPECT_TRUE(listed(hidden));

    // Taken while the child is listed. Destroying the parent takes the child along, so exactly one
    // entry goes once a frame has run. Comparing sizes also avoids using the child's pointer after
    // its destruction.
    const size_t before = Renderer::Active().size();
    Object::Destroy(parent);
    Runtime::StepFrames(1);
    EXPECT_EQ(Renderer::Active().size(), before - 1);
    EXPECT_TRUE(listed(sr));
}

// A counting number changes its text every frame: it is drawn from the glyph atlas, so no frame after
// the first uploads a texture, and it looks as the same text rendered whole would (size and colours).
TEST_F(SpriteDrawingTest, CountingNumbersDrawFromTheGlyphAtlasWithoutUploads) {
    GameObject* go = GameObject::Create("count");
    auto* t = go->AddComponent<TextMesh>();
    t->fontSize = 5;
    t->color = Color(1, 1, 0);
    t->outlineWidth = 0.1f;
    t->outlineColor = Color(0, 0, 1);
    t->SetText("1,000");
    Draw();
    const Vec2 counted = t->renderedSize();
    // Read after the first draw, which may upload. That text holds only 1, 0 and the comma, yet
    // the loop goes on to show all ten digits, so the digits not yet seen must already be in the
    // atlas for the count to stand still.
    const uint64_t uploads = Texture::uploads();
    for (int v = 1001; v < 1060; ++v) {
        t->SetText(TextNumberLike(v));
        Clear();
        Draw();
    }
    EXPECT_EQ(Texture::uploads(), uploads);
    int yellow = 0, blue = 0;
    // The last number drawn was 1,059. The row through its middle must show both the fill and the
    // outline, so text from the atlas keeps its two colours.
    for (int x = 20; x < 180; ++x) {
        SDL_Color p = Pixel(x, 100);
        yellow += Near(p, {255, 255, 0, 255}, 10);
        blue += Near(p, {0, 0, 255, 255}, 10);
    }
    EXPECT_GT(yellow, 6);
    EXPECT_GT(blue, 4);

    // The same width as the whole-text raster of letters and digits of the same advance.
    t->SetText("1,000");
    Draw();
    EXPECT_NEAR(t->renderedSize().x, counted.x, 0.02f);
    t->SetText("1,000 A");  // not in the atlas: drawn as one raster
    Draw();
    EXPECT_GT(t->renderedSize().x, counted.x);
    EXPECT_NEAR(t->renderedSize().y, counted.y, 0.02f);
}
