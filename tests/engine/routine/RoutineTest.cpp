/*
 * Runs coroutines on a live object and checks when each part of them executes. Runner's routines
 * append a word to its log as they pass each wait, so the log shows how far they have got while
 * the tests move time on with Frames and Step. A routine belongs to the behaviour that started it
 * and ends with it.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Runner : public Behaviour {
  public:
    std::vector<std::string> log;
    Routine Frames() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame1");
        co_await NextFrame{};
        log.push_back("frame2");
    }
    Routine Wait(float s, bool real) {
        if (real)
            co_await RealSeconds{s};
        else
            co_await Seconds{s};
        log.push_back("waited");
    }
    Routine Child() {
        co_await NextFrame{};
        log.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
    // Has no end of its own, so only disabling or destroying its owner can stop it.
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
};

class RoutineTest : public testing_support::EngineFixture {
  protected:
    Runner* r = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        r = GameObject::Create("runner")->AddComponent<Runner>();
    }
};
}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitThenOneStepPerFrame) {
    r->StartRoutine(r->Frames());
    // The part before the first wait has run inside StartRoutine, before any frame has passed.
    EXPECT_EQ(r->log, std::vector<std::string>{"start"});
    Frames(1);
    EXPECT_EQ(r->log.back(), "frame1");
    Frames(1);
    EXPECT_EQ(r->log.back(), "frame2");
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, ScaledSecondsPauseWithTimeScaleRealSecondsDoNot) {
    r->StartRoutine(r->Wait(0.5f, false));
    Time::SetTimeScale(0);
    // Twice the wait in real time, but scaled by 0 it adds nothing, so the routine stays
    // suspended.
    Step(1.0f);
    EXPECT_TRUE(r->log.empty());
    Time::SetTimeScale(1);
    Step(0.6f);
    EXPECT_EQ(r->log, std::vector<std::string>{"waited"});

    r->log.clear();
    Time::SetTimeScale(0);
    r->StartRoutine(r->Wait(0.5f, true));
    Step(0.6f);
    EXPECT_EQ(r->log, std::vector<std::string>{"waited"});
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, AwaitingAChildWaitsForIt) {
    r->StartRoutine(r->Parent());
    // More frames than the child's single wait needs. The order in the log is what counts: the
    // parent resumes after the child has finished.
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, StopsWhenDisabledOrDestroyed) {
    r->StartRoutine(r->Forever());
    Frames(2);
    size_t ticks = r->log.size();
    r->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(r->log.size(), ticks);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);

    r->SetEnabled(true);
    auto h = r->StartRoutine(r->Forever());
    EXPECT_TRUE(h.IsRunning());
    // Destroys the runner as well, so r must not be used from here on; the handle can still be
    // asked.
    Object::Destroy(r->gameObject());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
}
