/*
 * Checks how pictures are packed onto shared texture pages, and that drawing from those pages
 * changes nothing on screen. The packer is tested alone with plain numbers. The drawing tests
 * render a fixed scene and compare pixels, draw calls, uploads and page counts. ArtCache, Texture
 * and Graphics keep static counters and state, so tests read a counter before and after a step, or
 * count frames with BeginFrame to let rasters age. The last tests follow how rasters and pages are
 * given back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

struct Box {
    int x, y, w, h;
};

// Edges that only touch do not count as overlap: a box from 0 to 10 and one starting at 10 are
// apart, since 10 < 10 is false.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Padded boxes of every placed picture stay on the page and clear of each other.
TEST(AtlasPackerTest, PlacesStayOnThePageAndApartWithTheirPadding) {
    const struct {
        int page, pad;
        std::vector<std::pair<int, int>> sizes;
    } cases[] = {
        {64, 2, {{10, 10}, {10, 12}, {30, 5}, {60, 3}, {8, 8}, {8, 8}, {20, 20}, {3, 40}}},
        {128, 0, {{128, 1}, {1, 127}, {50, 50}, {50, 50}, {27, 27}}},
        {256, 4, {{100, 30}, {30, 100}, {7, 7}, {200, 20}, {40, 40}, {40, 40}, {40, 40}, {90, 90}}},
    };
    for (const auto& c : cases) {
        AtlasPacker packer(c.page, c.page, c.pad);
        std::vector<Box> boxes;
        for (auto [w, h] : c.sizes) {
            auto p = packer.Insert(w, h);
            // The lists may ask for more than a page can hold, so a refusal is no failure. The
            // check after the loop makes sure that at least one picture was placed.
            if (!p) continue;
            // Insert gives the corner of the picture itself, inside its padding. Stepping back by
            // pad and adding it on both sides gives the space really taken: 10 x 10 with padding 2
            // takes 14 x 14.
            Box b{p->x - c.pad, p->y - c.pad, w + 2 * c.pad, h + 2 * c.pad};
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.x + b.w, c.page);
            EXPECT_LE(b.y + b.h, c.page);
            for (const Box& o : boxes) EXPECT_FALSE(Overlap(b, o)) << w << "x" << h << " on page " << c.page;
            boxes.push_back(b);
        }
        EXPECT_FALSE(boxes.empty());
    }
}

TEST(AtlasPackerTest, FullPagesRefuseAndFreedPlacesAreTakenAgainBySimilarSizes) {
    AtlasPacker packer(32, 32, 1);
    // 31 plus 1 on each side is 33, one more than the page. The largest picture that fits is 30 x
    // 30, as the last check shows.
    EXPECT_FALSE(packer.Insert(31, 4)) << "padding counts";
    EXPECT_FALSE(packer.Insert(0, 4));
    // Each takes 16 x 16 with its padding, so four fill the 32 x 32 page exactly and the usage is
    // 1.
    auto a = packer.Insert(14, 14);
    auto b = packer.Insert(14, 14);
    auto c = packer.Insert(14, 14);
    auto d = packer.Insert(14, 14);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_FALSE(packer.Insert(14, 14));
    EXPECT_FLOAT_EQ(packer.usage(), 1.0f);
    packer.Release(*b);
    EXPECT_FALSE(packer.Insert(4, 4)) << "a small picture does not take a large freed place";
    // Padded, this is 15 x 14, close enough to the freed 16 x 16 place to be given it, at the same
    // corner.
    auto again = packer.Insert(13, 12);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, b->x);
    EXPECT_EQ(again->y, b->y);
    packer.Clear();
    // Only a completely empty page has room for this, so Clear must have dropped the three places
    // still taken.
    EXPECT_TRUE(packer.Insert(30, 30));
}

TEST(AtlasPackerTest, CopyPaddedRepeatsTheEdgePixels) {
    const uint32_t src[] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    const int pad = 2, pw = 3 + 2 * pad, ph = 2 + 2 * pad;
    std::vector<uint32_t> dst(static_cast<size_t>(pw * ph), 0);
    // The destination pointer is that of the picture's first pixel, not of the padding: row 2,
    // column 2 of a 7 wide buffer, index 16. The function writes before that pointer, so the
    // buffer needs pad pixels on every side.
    AtlasPacker::CopyPadded(src, 3, 3, 2, dst.data() + pad * pw + pad, pw, pad);
    const std::vector<uint32_t> want = {
        1, 1, 1, 2, 3, 3, 3,  //
        1, 1, 1, 2, 3, 3, 3,  //
        1, 1, 1, 2, 3, 3, 3,  //
        4, 4, 4, 5, 6, 6, 6,  //
        4, 4, 4, 5, 6, 6, 6,  //
        4, 4, 4, 5, 6, 6, 6,  //
    };
    EXPECT_EQ(dst, want);
}

// Art drawn from the shared atlas pages looks exactly like the same rasters drawn from textures of
// their own (as before atlases), next to neighbours whose colour reaches their edges.
class AtlasDrawingTest : public HeadlessGraphics {
  protected:
    void SetUp() override {
        HeadlessGraphics::SetUp();
        OpenScreen(240, 240);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 1.2f;  // 100 pixels per unit
        camera->backgroundColor = Color::FromHex("203040");
    }
    // Builds six pictures, 30 to 65 units wide, cycling through a sharp rectangle, an outlined
    // ellipse and a rounded gradient. Every call makes new art objects, so art from one call is
    // not the same object as art from another.
    static std::vector<std::shared_ptr<VectorArt>> Arts() {
        std::vector<std::shared_ptr<VectorArt>> arts;
        for (int k = 0; k < 6; ++k) {
            auto art = std::make_shared<VectorArt>();
            const float s = 30.0f + 7.0f * static_cast<float>(k);
            art->size = {s, s * 0.8f};
            // Matches the camera's 100 pixels per unit, so an unscaled sprite is drawn at one
            // raster pixel per screen pixel.
            art->pixelsPerUnit = 100;
            const Color c(0.2f + 0.13f * static_cast<float>(k), 0.9f - 0.12f * static_cast<float>(k), 0.4f,
                          1);
            if (k % 3 == 0)
                art->AddRoundedRect({0, 0, s, s * 0.8f}, 0, Paint::Solid(c));  // colour to every edge
            else if (k % 3 == 1)
                art->AddEllipse({1, 1, s - 2, s * 0.8f - 2}, Paint::Solid(c), Paint::Solid(Color::White()),
                                2);
            else
                art->AddRoundedRect({0, 0, s, s * 0.8f}, 6,
                                    Paint::Linear({0, 0}, {0, s}, {{0, c}, {1, Color::Black()}}));
            arts.push_back(art);
        }
        return arts;
    }
    // The atlas switch is static and DrawAll may have left it off, so it is turned on again for
    // the tests that follow.
    void TearDown() override {
        ArtCache::SetAtlas(true);
        HeadlessGraphics::TearDown();
    }
    // Rebuilds the scene from nothing, draws one frame and returns its pixels. The runtime reset
    // comes first, so the camera is made again here and the member points to the new one. Each of
    // the six arts appears plain, at double size and turned by 30 degrees, 18 sprites in all. The
    // scene stays alive afterwards, and other tests add to it.
    std::vector<uint32_t> DrawAll(bool atlas) {
        Runtime::Reset();
        ArtCache::SetAtlas(atlas);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 1.2f;
        camera->backgroundColor = Color::FromHex("203040");
        const auto arts = Arts();
        for (size_t i = 0; i < arts.size(); ++i) {
            for (int variant = 0; variant < 3; ++variant) {
                const float scale = variant == 1 ? 2.0f : 1.0f;
                GameObject* o = GameObject::Create("art");
                o->transform()->SetPosition(
                    {-0.9f + 0.36f * static_cast<float>(i), -0.8f + 0.75f * static_cast<float>(variant), 0});
                o->transform()->SetLocalScale({scale, scale, 1});
                if (variant == 2) o->transform()->SetLocalEulerAngles({0, 0, 30});
                auto* sr = o->AddComponent<SpriteRenderer>();
                sr->sprite = Sprite::FromArt(arts[i]);
                // Gives every sprite an order of its own from 0 to 17. With ties, overlapping
                // sprites could be drawn either way round and the pixel comparison would mean
                // nothing.
                sr->sortingOrder = static_cast<int>(i) * 3 + variant;  // overlaps draw in one order
            }
        }
        Clear();
        Graphics::BeginFrame();
        WorldRenderer::RenderCameras();
        // Sprites are collected in the batch, so it has to be flushed before the pixels are read
        // back.
        Graphics::batch().Flush();
        std::vector<uint32_t> pixels(240 * 240);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 240 * 4);
        return pixels;
    }
    Camera* camera = nullptr;
};

TEST_F(AtlasDrawingTest, ArtThroughTheAtlasGivesTheSamePixelsAsOwnTextures) {
    const auto own = DrawAll(false);
    EXPECT_EQ(ArtCache::pages(), 0u);
    const auto atlas = DrawAll(true);
    EXPECT_EQ(ArtCache::pages(), 1u) << "every raster shares one page";
    int differ = 0, drawn = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        differ += own[i] != atlas[i];
        // 0xFF203040 is the camera's background colour, so this counts the pixels that art
        // covered. Without that count, two empty pictures would pass as equal.
        drawn += own[i] != 0xFF203040u;
    }
    EXPECT_GT(drawn, 5000) << "the art was drawn";
    EXPECT_EQ(differ, 0);
}

TEST_F(AtlasDrawingTest, ArtOfAScreenDrawsInOneCallAndTrimmedRastersFreeTheirPage) {
    DrawAll(true);
    EXPECT_EQ(Graphics::batch().drawCalls(), 1);
    const size_t rasters = ArtCache::size();
    // The turned sprites have the same scale as the plain ones and share their rasters, so 18
    // sprites need only 6 x 2 = 12.
    EXPECT_EQ(rasters, 12u) << "six arts at two scales";
    // Frames pass without any drawing, which leaves every raster unused for longer than the 10
    // frames given to Trim. The page goes with its last raster.
    for (int i = 0; i < 20; ++i) Graphics::BeginFrame();
    ArtCache::Trim(10);
    EXPECT_EQ(ArtCache::size(), 0u);
    EXPECT_EQ(ArtCache::pages(), 0u);
}

// A zoom warmed beforehand makes nothing new when the camera gets there, even for art far off screen,
// and warming draws nothing.
TEST_F(AtlasDrawingTest, AWarmedZoomUploadsNothingAndWarmingDrawsNothing) {
    const auto before = DrawAll(true);
    GameObject* far = GameObject::Create("far");
    // The view is 2.4 units wide around x 0, so art at x 40 is far outside it.
    far->transform()->SetPosition({40, 0, 0});
    far->AddComponent<SpriteRenderer>()->sprite = Sprite::FromArt(Arts()[2]);
    // A smaller orthographic size zooms in: from 1.2 to 0.6 doubles the pixels per unit from 100
    // to 200, which calls for larger rasters.
    for (float size : {0.6f, 0.45f}) WorldRenderer::Warm(*camera, size);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.2f) << "the camera is left as it was";
    // Anything that warming had left in the batch would be drawn now and show up in the
    // comparison.
    Graphics::batch().Flush();
    std::vector<uint32_t> after(240 * 240);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, after.data(), 240 * 4);
    EXPECT_EQ(after, before);
    // Taken after warming, so only uploads made by the real frames below can raise it.
    const uint64_t uploads = Texture::uploads();
    for (float size : {0.6f, 0.45f}) {
        camera->orthographicSize = size;
        // Looks first at the middle of the scene, then at the far art, at both zooms. Art skipped
        // by warming because it was out of view would be uploaded here.
        for (Vec3 at : {Vec3{0, 0, -10}, Vec3{40, 0, -10}}) {
            camera->transform()->SetPosition(at);
            Graphics::BeginFrame();
            WorldRenderer::RenderCameras();
            Graphics::batch().Flush();
        }
    }
    EXPECT_EQ(Texture::uploads(), uploads);
}

// Texts share the pages with the art: labels between sprites do not split the batch.
TEST_F(AtlasDrawingTest, TextsAndArtShareAPage) {
    DrawAll(true);
    TextMesh* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("label");
        go->transform()->SetPosition({-0.6f + 0.6f * static_cast<float>(i), 0.9f, 0});
        auto* t = go->AddComponent<TextMesh>();
        t->text = i == 1 ? "NEXT" : "LEVEL";
        t->fontSize = 4;
        t->outlineWidth = 0.1f;
        // Gives 1, 3 and 5, which fall among the sprites' orders of 0 to 17. If the text lived on
        // another texture, the batch would have to break at each label.
        t->sortingOrder = 2 * i + 1;  // between the sprites
        last = t;
    }
    Graphics::BeginFrame();
    WorldRenderer::RenderCameras();
    Graphics::batch().Flush();
    EXPECT_EQ(Graphics::batch().drawCalls(), 1);
    EXPECT_EQ(ArtCache::pages(), 1u);
    const AtlasRegion* fill = last->textBlock().fill();
    ASSERT_NE(fill, nullptr) << "the text was drawn";
    // A uv width below 1 means that the region covers only part of its texture.
    EXPECT_LT(fill->uv.width, 1.0f) << "on a page, not a texture of its own";
}

// Rasters that spill over a full first page go on a smaller page: a scene a little larger than one page
// takes a few megabytes more, not a second full page mostly empty.
TEST_F(AtlasDrawingTest, WhatSpillsOverTheFirstPageGoesOnASmallerOne) {
    constexpr int kSide = 500;  // sixteen fill a first page with their padding
    std::vector<std::shared_ptr<const AtlasRegion>> regions;
    const auto add = [&] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        // The region is kept in the vector because its place on the page is held only as long as
        // someone owns it.
        regions.push_back(AtlasPages::Upload(s));
        SDL_FreeSurface(s);
        // ASSERT needs a function that returns nothing, and it leaves only the lambda, not the
        // test.
        ASSERT_NE(regions.back(), nullptr);
    };
    for (int i = 0; i < 16; ++i) add();
    EXPECT_EQ(ArtCache::pages(), 1u);
    const uint64_t bytes = Texture::liveBytes();
    add();
    EXPECT_EQ(ArtCache::pages(), 2u);
    // ARGB8888 takes 4 bytes a pixel, so the growth must be exactly one page of the smaller size.
    EXPECT_EQ(Texture::liveBytes() - bytes,
              4ull * AtlasPages::OVERFLOW_PAGE_SIZE * AtlasPages::OVERFLOW_PAGE_SIZE);
    EXPECT_LT(AtlasPages::OVERFLOW_PAGE_SIZE, AtlasPages::PAGE_SIZE);
    EXPECT_NE(regions.back()->texture, regions.front()->texture) << "on the new page";
}

}  // namespace

namespace {

// Rasters of a screen that is gone are given back, unless something still draws them; drawn again, the
// art is rasterized again.
TEST_F(AtlasDrawingTest, ReleasedArtKeepsOnlyWhatIsStillDrawn) {
    const auto arts = Arts();
    const VectorArt& gone = *arts[0];
    const VectorArt& shared = *arts[1];
    Graphics::BeginFrame();
    // Two scales of the same art are two rasters. With the one of the shared art below, three are
    // cached.
    ASSERT_TRUE(ArtCache::Get(gone, 1, 1));
    ASSERT_TRUE(ArtCache::Get(gone, 2, 2));
    ASSERT_TRUE(ArtCache::Get(shared, 1, 1));
    ASSERT_EQ(ArtCache::size(), 3u);
    // Releasing drops nothing by itself here; the frames that follow decide which rasters are
    // still in use. The shared art is asked for in each of them and must stay without being made
    // again.
    ArtCache::Release(gone);
    ArtCache::Release(shared);
    // Another screen goes on drawing the shared art.
    for (int i = 0; i < 3; ++i) {
        Graphics::BeginFrame();
        ASSERT_TRUE(ArtCache::Get(shared, 1, 1));
        EXPECT_EQ(ArtCache::rasterizedThisFrame(), 0) << "frame " << i;
    }
    EXPECT_EQ(ArtCache::size(), 1u) << "only the raster still drawn stays";
    EXPECT_EQ(ArtCache::pages(), 1u);
    Graphics::BeginFrame();
    // Both rasters of this art were dropped, but only the scale asked for is made again.
    ASSERT_TRUE(ArtCache::Get(gone, 2, 2));
    EXPECT_EQ(ArtCache::rasterizedThisFrame(), 1) << "shown again, made again";
    // A release is done once it has dropped what was unused: the art kept drawing stays cached after.
    for (int i = 0; i < 3; ++i) Graphics::BeginFrame();
    // Neither art was asked for during the three frames before this. Both still being cached shows
    // that the earlier release no longer acts on them.
    ASSERT_TRUE(ArtCache::Get(shared, 1, 1));
    ASSERT_TRUE(ArtCache::Get(gone, 2, 2));
    EXPECT_EQ(ArtCache::rasterizedThisFrame(), 0);
    EXPECT_EQ(ArtCache::size(), 2u);
}

// The oldest page takes what fits in the room its dropped rasters left, so a page made later empties
// out and goes instead of both keeping their holes.
TEST_F(AtlasDrawingTest, FreedRoomOnTheFirstPageIsFilledBeforeALaterPage) {
    constexpr int kSide = 500;  // sixteen fill a first page with their padding
    // Returns the region, so no ASSERT can stand inside; callers check the result where it
    // matters.
    const auto upload = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        auto region = AtlasPages::Upload(s);
        SDL_FreeSurface(s);
        return region;
    };
    std::vector<std::shared_ptr<const AtlasRegion>> first;
    for (int i = 0; i < 16; ++i) first.push_back(upload());
    // The first page is full, so this one opens a second page.
    auto spilled = upload();
    ASSERT_NE(spilled, nullptr);
    ASSERT_EQ(ArtCache::pages(), 2u);
    // Dropping the last owner of a region frees its place. Two holes open on the first page, while
    // the second still has its one picture.
    first[3].reset();
    first[9].reset();
    auto again = upload();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture, first[0]->texture) << "into the first page's freed room";
    // The second page held only this raster. Had the new upload gone there too, the page would
    // have to stay.
    spilled.reset();
    EXPECT_EQ(ArtCache::pages(), 1u) << "the later page emptied and went";
}

}  // namespace
