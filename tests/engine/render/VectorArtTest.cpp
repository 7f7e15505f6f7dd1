/*
 * Covers the path of vector art from JSON text to cached rasters and named sprites. The parser
 * tests compare parsed fields and the log lines of refused input. The raster cache tests step
 * frames with BeginFrame, because reuse, the budget and trimming all depend on the frame a raster
 * was asked for in, and they count entries to show how many rasters a motion costs. The sprite
 * library tests point the asset root at a folder of their own and look up art files by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/render/ArtCache.h"
#include "engine/render/VectorArt.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

TEST(VectorArtJsonTest, ReadsEveryShapeAndPaint) {
    auto art = VectorArt::Parse(R"({
        "size": [120, 80], "pixelsPerUnit": 40, "pivot": [0.5, 0], "border": [10, 12, 10, 12],
        "shapes": [
          {"rect": [0, 0, 120, 80], "radius": 16, "fill": "#3A7BD5FF", "stroke": "#FFFFFF", "width": 3},
          {"circle": [60, 40, 20], "fill": {"radial": [60, 40, 20], "stops": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]}},
          {"ellipse": [10, 10, 30, 20], "fill": {"linear": [0, 0, 0, 80], "stops": [[0, "#000000"], [1, "#111111"]]}},
          {"polygon": [[0, 0], [10, 0], [5, 8]], "closed": false, "stroke": "#FF0000", "join": "miter"},
          {"path": [["M", 0, 0], ["L", 5, 5], ["C", 1, 2, 3, 4, 5, 6], ["Q", 1, 1, 2, 2], ["A", 5, 5, 3, 0, 90], ["Z"]],
           "opacity": 0.5}
        ]})",
                                "panel");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->size, Vec2(120, 80));
    EXPECT_FLOAT_EQ(art->pixelsPerUnit, 40);
    EXPECT_EQ(art->pivot, Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(art->border[1], 12);
    ASSERT_EQ(art->shapes.size(), 5u);
    EXPECT_FLOAT_EQ(art->shapes[0].radius, 16);
    EXPECT_FLOAT_EQ(art->shapes[0].strokeWidth, 3);
    EXPECT_EQ(art->shapes[1].kind, VectorShape::Kind::ELLIPSE);
    // A circle is stored as an ellipse by its bounding box: centre (60, 40) with radius 20 gives x
    // 40, y 20 and sides of 40.
    EXPECT_EQ(art->shapes[1].rect, Rect(40, 20, 40, 40));
    EXPECT_EQ(art->shapes[1].fill.type, Paint::Type::RADIAL);
    EXPECT_EQ(art->shapes[2].fill.type, Paint::Type::LINEAR);
    EXPECT_FALSE(art->shapes[3].closed);
    EXPECT_FALSE(art->shapes[3].roundJoins);
    ASSERT_EQ(art->shapes[4].path.size(), 6u);
    EXPECT_EQ(art->shapes[4].path[2].op, PathCommand::Op::CUBIC);
    // The sixth and last number of the cubic command, the y of its end point.
    EXPECT_FLOAT_EQ(art->shapes[4].path[2].v[5], 6);
    EXPECT_FLOAT_EQ(art->shapes[4].opacity, 0.5f);
}

// One refused input and a piece of the error text it must log, so that a case cannot pass by
// failing for some other reason.
struct BadArt {
    const char* json;
    const char* logged;
};

TEST(VectorArtJsonTest, BadArtIsRefusedWithALogLine) {
    const BadArt cases[] = {
        {"{not json", "malformed JSON"},
        {R"([1, 2])", "not an object"},
        {R"({"shapes": []})", "size"},
        {R"({"size": [0, 10], "shapes": []})", "size out of range"},
        {R"({"size": [10, 10], "shapes": {}})", "\"shapes\" must be a list"},
        {R"({"size": [10, 10], "shapes": [{"star": [1]}]})", "unknown shape"},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1]}]})", "4 numbers for rect"},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1], "fill": "#12345"}]})", "bad colour"},
        {R"({"size": [10, 10], "shapes": [{"rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 1], "stops": [[0, "#fff"]]}}]})",
         "two stops"},
        {R"({"size": [10, 10], "shapes": [{"path": [["M", 0]]}]})", "takes 2"},
        {R"({"size": [10, 10], "shapes": [{"path": [["X", 0, 0]]}]})", "unknown path command"},
        {R"({"size": [10, 10], "shapes": [{"rect": ["a", 0, 1, 1]}]})", "expected a number"},
    };
    Debug::SetEcho(false);
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(VectorArt::Parse(c.json, "bad"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::ERROR, c.logged)) << c.json << " should log " << c.logged;
    }
    Debug::SetEcho(true);
}

TEST(VectorArtJsonTest, MissingFileIsLogged) {
    Debug::SetEcho(false);
    LogCapture log;
    EXPECT_EQ(VectorArt::Load("/nonexistent/art.json"), nullptr);
    Debug::SetEcho(true);
    EXPECT_TRUE(log.Contains("[Art] cannot read"));
}

TEST(VectorArtTest, CopiesAreDistinctArtForCaches) {
    VectorArt a;
    VectorArt b = a;
    EXPECT_NE(a.id(), b.id());
    VectorArt c;
    uint64_t before = c.id();
    // Assignment has to give a new id as well. If c kept its old id, a cache keyed by id could go
    // on serving the picture c had before; if it took a's, later edits to either could be mixed
    // up.
    c = a;
    EXPECT_NE(c.id(), before);
    EXPECT_NE(c.id(), a.id());
}

// Art of 32 by 32 units, so a scale s draws it 32 * s pixels wide. The entry counts in these tests
// rely on each one starting with an empty cache.
class ArtCacheTest : public HeadlessGraphics {
  protected:
    void SetUp() override {
        HeadlessGraphics::SetUp();
        OpenScreen(64, 64);
        art.size = {32, 32};
        art.AddEllipse({0, 0, 32, 32}, Paint::Solid(Color(1, 0, 0)));
    }
    VectorArt art;
};

TEST_F(ArtCacheTest, NearbyScalesShareARasterAndFarOnesDoNot) {
    Graphics::BeginFrame();
    auto a = ArtCache::Get(art, 2.0f, 2.0f);
    // 32 units at 1.995 are 63.84 pixels against 64 at 2.0, less than a pixel apart, so both calls
    // get the same raster.
    auto b = ArtCache::Get(art, 1.995f, 1.995f);
    auto c = ArtCache::Get(art, 3.0f, 3.0f);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_GE(a.width, 64) << "rasters are never smaller than drawn";
    EXPECT_EQ(ArtCache::size(), 2u);
}

TEST_F(ArtCacheTest, OverBudgetFramesBorrowTheClosestRaster) {
    // Two new rasters are allowed per frame. Scales 1 and 4 use them up, so the request for 3 must
    // borrow, and 4 is both the closer one and large enough not to be blown up.
    ArtCache::SetBudget(2);
    Graphics::BeginFrame();
    auto small = ArtCache::Get(art, 1, 1);
    auto big = ArtCache::Get(art, 4, 4);
    auto borrowed = ArtCache::Get(art, 3.0f, 3.0f);
    EXPECT_EQ(borrowed, big);
    EXPECT_EQ(ArtCacheTest::art.id(), art.id());
    Graphics::BeginFrame();
    Graphics::BeginFrame();  // the larger raster is no longer in use: nothing is shrinking
    auto fresh = ArtCache::Get(art, 3.0f, 3.0f);
    EXPECT_NE(fresh, big) << "a later frame rasterizes the exact scale";
    // The budget outlives this test because it is set on the cache as a whole, so it is put back
    // here.
    ArtCache::SetBudget(12);
    (void)small;
}

// An effect that pops up from nothing and then shrinks to half its size makes two rasters: none per step.
TEST_F(ArtCacheTest, AShrinkingEffectKeepsItsRaster) {
    Graphics::BeginFrame();
    ASSERT_TRUE(ArtCache::Get(art, 0.01f, 0.01f));
    for (int f = 0; f <= 60; ++f) {
        Graphics::BeginFrame();
        // Runs from 4 down to 2 over 61 frames. The raster made at 4 serves the whole way down,
        // which with the tiny first one makes the two entries counted below.
        const float s = 4.0f - 2.0f * static_cast<float>(f) / 60.0f;
        ASSERT_TRUE(ArtCache::Get(art, s, s));
    }
    EXPECT_EQ(ArtCache::size(), 2u);
}

// A camera zooming smoothly from one scale to twice it rasterizes each piece of art a handful of times,
// not every frame.
TEST_F(ArtCacheTest, AZoomReusesRastersAcrossFrames) {
    for (int f = 0; f <= 120; ++f) {
        Graphics::BeginFrame();
        const float s = 1.0f + static_cast<float>(f) / 120.0f;
        auto t = ArtCache::Get(art, s, s);
        ASSERT_TRUE(t);
        // The drawn width is cut to whole pixels before comparing: at a scale of 1.51, 48.32
        // pixels ask for a raster at least 48 wide.
        EXPECT_GE(t.width, static_cast<int>(32 * s)) << "rasters are never smaller than drawn";
    }
    EXPECT_LE(ArtCache::size(), 7u);
}

// A small part of a character squashed and stretched in an animation (each axis on its own curve) keeps
// a raster per size, not one per pose; large art stretched far keeps its own shape.
TEST_F(ArtCacheTest, SquashAndStretchOfSmallArtSharesItsRasters) {
    for (int f = 0; f < 120; ++f) {
        Graphics::BeginFrame();
        const float t = static_cast<float>(f) / 120.0f;
        // Each axis swings between 0.1 and 1.9 at its own rate, so the pair of scales hardly
        // repeats. Rasters keyed by the exact pair would pile up far beyond the eight allowed.
        const float sx = 1.0f + 0.9f * std::sin(t * 12.0f), sy = 1.0f + 0.9f * std::cos(t * 7.0f);
        auto r = ArtCache::Get(art, sx, sy);
        ASSERT_TRUE(r);
        EXPECT_GE(r.width, static_cast<int>(32 * sx)) << "rasters are never smaller than drawn";
        EXPECT_GE(r.height, static_cast<int>(32 * sy)) << "rasters are never smaller than drawn";
    }
    EXPECT_LE(ArtCache::size(), 8u);
    Graphics::BeginFrame();
    // Drawn at 512 by 16 pixels. Sharing one scale between both axes, as small art may, would make
    // this raster 512 pixels tall.
    auto bar = ArtCache::Get(art, 16.0f, 0.5f);
    ASSERT_TRUE(bar);
    EXPECT_LT(bar.height, 64) << "a long bar is not rasterized as tall as it is wide";
}

// Art met for the first time gets a raster of the size it is drawn at; art that then grows uses the
// coarse steps while it changes and gets a raster of its size once it has settled there.
TEST_F(ArtCacheTest, NewAndSettledArtIsRasterizedAtItsDrawnSize) {
    Graphics::BeginFrame();
    // 32 * 1.3 is 41.6, which gives a raster 41 pixels wide.
    EXPECT_EQ(ArtCache::Get(art, 1.3f, 1.3f).width, 41) << "32 units at 1.3";
    ArtRaster last;
    // The scale is held still for 40 frames so that the art counts as settled. Only the last
    // raster is checked, as the earlier frames may still be using a coarse step.
    for (int f = 0; f < 40; ++f) {
        Graphics::BeginFrame();
        last = ArtCache::Get(art, 2.2f, 2.2f);
    }
    EXPECT_EQ(last.width, 70) << "32 units at 2.2, settled";
    // Leaves room for the raster at 1.3, one coarse step on the way and the exact one at 2.2.
    EXPECT_LE(ArtCache::size(), 3u);
}

TEST_F(ArtCacheTest, TrimDropsUnusedRasters) {
    Graphics::BeginFrame();
    ArtCache::Get(art, 1, 1);
    for (int i = 0; i < 20; ++i) Graphics::BeginFrame();
    // The argument is an age in frames. The raster was last used 20 frames ago, so a limit of 100
    // keeps it and the limit of 10 below drops it.
    ArtCache::Trim(100);
    EXPECT_EQ(ArtCache::size(), 1u);
    ArtCache::Trim(10);
    EXPECT_EQ(ArtCache::size(), 0u);
}

}  // namespace

#include "engine/io/Resources.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// Swaps the asset root, which is shared by the whole program, for the test's data folder. The
// library is cleared on both sides of the swap, so no sprite cached under one root is found under
// the other.
class SpriteLibraryTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot = Resources::AssetRoot();
        std::filesystem::create_directories(dataDir / "art");
        Resources::SetAssetRoot(dataDir);
        SpriteLibrary::Clear();
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        Resources::SetAssetRoot(oldRoot);
        EngineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        FileUtil::WriteAtomic(dataDir / "art" / (name + ".json"), text);
    }
    std::filesystem::path oldRoot;
};

TEST_F(SpriteLibraryTest, LoadsArtFilesOnceAndRefusesBadNames) {
    Write(
        "coin",
        R"({"size": [64, 32], "pixelsPerUnit": 32, "shapes": [{"circle": [16, 16, 14], "fill": "#FFC94A"}]})");
    // The size has one number instead of two, so the file is found but its art is refused.
    Write("broken", R"({"size": [64], "shapes": []})");
    auto coin = SpriteLibrary::Get("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->size(), Vec2(64, 32));
    EXPECT_FLOAT_EQ(coin->pixelsPerUnit(), 32);
    EXPECT_EQ(SpriteLibrary::Get("coin"), coin) << "cached";
    Debug::SetEcho(false);
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Get("broken"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("missing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("../secret"), nullptr);
    // Asked for a second time on purpose: the failed lookup is remembered, so the log count below
    // stays at 1.
    EXPECT_EQ(SpriteLibrary::Get("missing"), nullptr);
    Debug::SetEcho(true);
    EXPECT_TRUE(log.Contains("[Art] broken"));
    EXPECT_EQ(log.Count("missing asset art/missing.json"), 1) << "logged once";
    EXPECT_TRUE(log.Contains("refused sprite name"));
    auto made = Sprite::FromArt(std::make_shared<VectorArt>());
    // No made.json was written, so the lookup below can only succeed through the registered
    // sprite.
    SpriteLibrary::Register("made", made);
    EXPECT_EQ(SpriteLibrary::Get("made"), made);
}

}  // namespace
