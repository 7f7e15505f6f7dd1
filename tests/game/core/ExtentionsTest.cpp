/*
 * Checks the helper functions of Extentions by calling them directly: text after an underscore,
 * seconds as a clock text, screen size scaling, shuffling, setting a label and ending a tween. The
 * shuffle test also compares the helpers' random generator before and after.
 */
#include <gtest/gtest.h>

#include "game/core/Extentions.h"
#include "tests/support/GameFixture.h"

using namespace engine;

class ExtentionsTest : public testing_support::GameFixture {};

TEST_F(ExtentionsTest, NumberAfterLastUnderscore) {
    EXPECT_EQ(Extentions::GetNumberAffter("anim_attack_3"), "3");
    // With no underscore the whole text comes back, and a trailing one leaves an empty text, so
    // callers must expect results that are not numbers.
    EXPECT_EQ(Extentions::GetNumberAffter("idle"), "idle");
    EXPECT_EQ(Extentions::GetNumberAffter("trailing_"), "");
}

TEST_F(ExtentionsTest, HoursBySeconds) {
    EXPECT_EQ(Extentions::GetHoursBySeconds(3725), "01:02:05");
    EXPECT_EQ(Extentions::GetHoursBySeconds(0), "00:00:00");
    // Hours are not wrapped into days: 360059 s is 100 h, 0 min, 59 s.
    EXPECT_EQ(Extentions::GetHoursBySeconds(100 * 3600 + 59), "100:00:59");
}

TEST_F(ExtentionsTest, ReferenceSizeRule) {
    // The rows fit one rule: keep the shape and scale until both sides just cover 1080x1920. For
    // 1536x2048 the factors are 0.703 and 0.9375; the larger gives 1440x1920.
    struct Case {
        Vec2 screen, expected;
    } cases[] = {{{1080, 2400}, {1080, 2400}},
                 {{1536, 2048}, {1440, 1920}},
                 {{1080, 1920}, {1080, 1920}},
                 {{540, 960}, {1080, 1920}},
                 {{1440, 1920}, {1440, 1920}}};
    for (auto& c : cases) {
        Vec2 r = Extentions::GetSizeRealSizeFromSizeDrive(c.screen);
        EXPECT_NEAR(r.x, c.expected.x, 0.5) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(r.y, c.expected.y, 0.5) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(ExtentionsTest, ShuffleKeepsElementsAndSmallListsDrawNothing) {
    std::vector<int> empty, one{7};
    // A copy of the generator, so an equal state afterwards proves that nothing was drawn.
    auto before = Extentions::Rng();
    Extentions::Shuffle(empty);
    Extentions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(before == Extentions::Rng()) << "no random number drawn";
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    Extentions::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ExtentionsTest, CheckSetStringAndKillTween) {
    struct Label {
        std::string text;
        void SetText(std::string t) { text = std::move(t); }
    } label;
    LogCapture log;
    EXPECT_TRUE(Extentions::CheckSetString(&label, "Level 3"));
    EXPECT_EQ(label.text, "Level 3");
    EXPECT_FALSE(Extentions::CheckSetString(&label, ""));
    EXPECT_FALSE(Extentions::CheckSetString<Label>(nullptr, "x"));
    EXPECT_EQ(log.Count("Fall: text or content == null"), 2);

    float v = 0;
    bool done = false;
    auto t = Tweens::Float(0, 1, 1, [&](float x) { v = x; }).OnComplete([&] { done = true; });
    // No frame runs here, so the end value and the completion call both come from this call.
    Extentions::CheckKillTween(t, true);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 1);
    Extentions::CheckKillTween(TweenHandle{}, true);  // no tween: nothing
}
