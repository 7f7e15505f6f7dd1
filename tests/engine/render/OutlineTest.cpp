/*
 * Compares DilateCoverage, which grows a picture's alpha by a radius, with a slow and simple count
 * of the same result. Strokes draws a repeatable picture from a seed, Grown works out the expected
 * alpha pixel by pixel, and the test demands equality at every pixel. Only alpha is compared, not
 * colour. Any change to the disk's shape or to the rounding has to be made on both sides.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/TextBlock.h"

using namespace engine;

namespace {

// Alpha is the top byte of an ARGB8888 pixel. Pitch counts bytes, so the row is found before the
// cast to 32-bit pixels.
uint8_t AlphaAt(const SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t>(
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
}

// Every output pixel is the most any covered pixel gives it through the soft disk, counted the slow way.
std::vector<uint8_t> Grown(const SDL_Surface* src, int r) {
    // The result is r pixels larger on every side, so source pixel (x, y) lands at (x + r, y + r).
    const int w = src->w + 2 * r, h = src->h + 2 * r;
    std::vector<uint8_t> out(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < src->h; ++y)
        for (int x = 0; x < src->w; ++x) {
            const float a = AlphaAt(src, x, y);
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // Full weight inside the disk, fading over one pixel at its rim. With r 2,
                    // distance 1 gives 1, distance 2 gives 0.5 and the corner at 2.83 gives 0.
                    // With r 0 the centre itself weighs 0.5.
                    const float d = std::clamp(
                        static_cast<float>(r) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f,
                        1.0f);
                    uint8_t& o = out[static_cast<size_t>((y + r + dy) * w + x + r + dx)];
                    // The product is cut down, not rounded: 255 at weight 0.5 is 127.5 and becomes
                    // 127. The function under test must cut the same way to match exactly.
                    o = std::max(o, static_cast<uint8_t>(a * d));
                }
        }
    return out;
}

// Coverage as glyphs have it: solid strokes with soft edges, plateaus of partial cover, strokes that run
// off the picture's edge, lone pixels.
SDL_Surface* Strokes(int w, int h, uint64_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0x00FFFFFFu);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    Random::Seed(seed);
    // Ignores points outside the picture and keeps the larger alpha where strokes cross, so a soft
    // edge never cuts into a solid stroke.
    auto put = [s](int x, int y, int a) {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
        auto* p = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x;
        const int was = static_cast<int>(*p >> 24);
        *p = (static_cast<uint32_t>(std::max(was, a)) << 24) | 0xFFFFFFu;
    };
    for (int k = 0; k < 6; ++k) {
        // Starting up to 4 pixels before the picture lets strokes be cut off by its left and top
        // edges.
        const int x0 = Random::Range(-4, w), y0 = Random::Range(-4, h);
        const int bw = Random::Range(1, w / 2 + 2), bh = Random::Range(1, h / 2 + 2);
        const int level = k % 3 == 0 ? 255 : Random::Range(40, 255);
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = x0; x < x0 + bw; ++x) {
                const bool edge = x == x0 || y == y0 || x == x0 + bw - 1 || y == y0 + bh - 1;
                put(x, y, edge ? level / 2 : level);
            }
    }
    for (int k = 0; k < 10; ++k) put(Random::Range(0, w), Random::Range(0, h), Random::Range(1, 256));
    return s;
}

TEST(OutlineTest, GrownCoverageIsTheDiskMaximumOfEveryCoveredPixel) {
    // The radii run from 0 to 32. The last case is far wider than its picture: 9 x 7 grows to 73 x
    // 71.
    const struct {
        int w, h, r;
        uint64_t seed;
    } cases[] = {
        {24, 16, 0, 1}, {24, 16, 1, 2}, {30, 22, 2, 3}, {40, 28, 5, 4}, {48, 40, 12, 5}, {9, 7, 32, 6},
    };
    for (const auto& c : cases) {
        SDL_Surface* src = Strokes(c.w, c.h, c.seed);
        SDL_Surface* got = DilateCoverage(src, c.r);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->w, c.w + 2 * c.r);
        ASSERT_EQ(got->h, c.h + 2 * c.r);
        const std::vector<uint8_t> want = Grown(src, c.r);
        int differ = 0;
        for (int y = 0; y < got->h; ++y)
            for (int x = 0; x < got->w; ++x)
                differ += AlphaAt(got, x, y) != want[static_cast<size_t>(y * got->w + x)];
        // Differences are counted and reported once per case, instead of one failure for each
        // pixel.
        EXPECT_EQ(differ, 0) << c.w << "x" << c.h << " grown by " << c.r;
        SDL_FreeSurface(got);
        SDL_FreeSurface(src);
    }
}

}  // namespace
