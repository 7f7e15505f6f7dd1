/*
 * Tests the life of a tween: running, delaying, looping, completing, being killed and dying with
 * its target, then sequences and the easing and rounding functions below them. Most tests create a
 * tween, advance virtual time with Step or Frames, and compare the animated value and callback
 * counts. Time moves in whole frames, so values in mid-flight are checked with a tolerance and end
 * values closely.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class TweenTest : public testing_support::EngineFixture {
  protected:
    float value = 0;
    int completes = 0, kills = 0, steps = 0;
    // Animates the fixture's value from whatever it holds when the tween starts. Linear easing
    // keeps the expected numbers simple, and the counters tell completing, being killed and
    // finishing a loop apart.
    TweenHandle MakeLinear(float to, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, to,
                                 duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; })
            .OnStepComplete([this] { ++steps; });
    }
};
}  // namespace

TEST_F(TweenTest, RunsToEndAndCompletesOnce) {
    auto t = MakeLinear(10, 1.0f);
    Step(0.5f);
    // One frame moves the value by 10 / 60 = 0.17, so 0.2 allows for a frame more or less.
    EXPECT_NEAR(value, 5, 0.2);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    // The kill callback also runs when a tween ends by itself, not just after Kill.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIs) {
    auto t = MakeLinear(10, 1.0f);
    Step(0.5f);
    float at = value;
    t.Kill(false);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, at);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToEndOnce) {
    auto t = MakeLinear(10, 1.0f);
    Step(0.25f);
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    t.Kill(true);  // dead handle: nothing more
    Step(0.5f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CompleteDoesNothingOnInfiniteLoop) {
    auto t = MakeLinear(10, 1.0f).SetLoops(-1);
    Step(0.5f);
    // An endless tween has no end to jump to, so the call leaves it running and reports nothing.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
    Step(2.0f);
    // 0.5 + 2.0 = 2.5 s holds two full loops of one second.
    EXPECT_GE(steps, 2);
}

TEST_F(TweenTest, DelayCapturesStartWhenItEnds) {
    value = 0;
    MakeLinear(10, 1.0f).SetDelay(1.0f);
    Step(0.5f);
    value = 4;  // changed during the delay: the tween starts from here
    Step(0.5f);
    Step(0.5f);
    // Half a second after the delay the value is 4 + (10 - 4) * 0.5 = 7. A start captured at
    // creation would give 5.
    EXPECT_NEAR(value, 7, 0.2);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndIncrementalAccumulates) {
    MakeLinear(10, 1.0f).SetLoops(2, LoopType::Yoyo);
    Step(2.1f);
    // The second loop runs backwards, so the value ends where it began. Both loops count as steps
    // but give one completion.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);

    value = 0;
    completes = 0;
    MakeLinear(10, 1.0f).SetLoops(3, LoopType::Incremental);
    Step(3.1f);
    // Each loop starts where the last one ended, so three loops of 10 add up to 30.
    EXPECT_FLOAT_EQ(value, 30);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RealTimeIgnoresTimeScale) {
    float scaled = 0, real = 0;
    Tweens::Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Float(0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    // With scaled time stopped, only the tween marked with SetUpdate(true) moves. The last
    // argument of DelayedCall below has the same effect.
    Time::SetTimeScale(0);
    Step(1.1f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 1);
    Time::SetTimeScale(1);

    bool fired = false;
    Tweens::DelayedCall(
        0.5f, [&] { fired = true; }, true);
    Time::SetTimeScale(0);
    Step(0.6f);
    EXPECT_TRUE(fired);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
    auto* go = GameObject::Create("mover");
    bool completed = false;
    auto t = DOMove(go->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Step(0.3f);
    Object::Destroy(go);
    Step(1.0f);
    // Destroying the target ends the tween without a completion, so the callback never runs for an
    // object that is gone.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillDuringUpdateIsDeferredAndNewTweensStartNextFrame) {
    TweenHandle other;
    float otherValue = 0;
    bool created = false;
    float lateValue = 0;
    // Created before the tween that kills it, so the handle is already assigned when the other
    // callback runs.
    other = Tweens::Float(0, 1, 1.0f, [&](float v) { otherValue = v; });
    Tweens::Float(0, 1, 1.0f, [&](float) {
        // Called on every update, so after the first time it acts on a tween that is already dead
        // and must do nothing.
        other.Kill();
        if (!created) {
            created = true;
            Tweens::Float(0, 1, 0.1f, [&](float v) { lateValue = v; });
        }
    });
    Frames(1);
    EXPECT_EQ(lateValue, 0) << "a tween made during the update waits for the next frame";
    EXPECT_FALSE(other.IsActive());
    Frames(10);
    // Ten frames are about 0.17 s, enough for the 0.1 s tween to finish.
    EXPECT_FLOAT_EQ(lateValue, 1);
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedNotPropagated) {
    LogCapture log;
    Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(Step(0.2f));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TweenTest, SequencePlaysInOrderWithCallbacks) {
    std::vector<std::string> order;
    auto* go = GameObject::Create("s");
    auto seq = Tweens::NewSequence();
    seq.Append(DOLocalMoveX(go->transform(), 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { order.push_back("mid"); })
        .Append(DOLocalMoveY(go->transform(), 3, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("done"); });
    Step(0.55f);
    EXPECT_NEAR(go->transform()->localPosition().x, 2, 1e-4);
    // At 0.55 s the first move of 0.5 s is over and the callback after it has run, while the
    // second move has barely begun.
    EXPECT_EQ(order, std::vector<std::string>{"mid"});
    Step(0.6f);
    EXPECT_NEAR(go->transform()->localPosition().y, 3, 1e-4);
    EXPECT_EQ(order, (std::vector<std::string>{"mid", "done"}));
}

TEST(EaseTest, EndpointsAndBackOvershoot) {
    // Casts each number in the range to an Ease, so the enumerators from Linear to InOutBounce
    // must have no gaps between them.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    // An unset ease behaves like OutQuad.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Unset, 0.5f), EvaluateEase(Ease::OutQuad, 0.5f));
}

TEST(IntTweenTest, RoundsHalfToEven) {
    // The halfway results are 2.5, 3.5 and 1.5, which go to the even neighbours 2, 4 and 2.
    // Rounding halves up would differ just here, giving 3.
    EXPECT_EQ(LerpValue<int>(0, 5, 0.5f), 2);
    EXPECT_EQ(LerpValue<int>(0, 7, 0.5f), 4);
    EXPECT_EQ(LerpValue<int>(0, 3, 0.5f), 2);
}
