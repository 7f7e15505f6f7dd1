/*
 * Queues callbacks with After, moves time on with Tick, then checks what ran, in which order and
 * on which thread. The callbacks write to locals captured by reference, so each test ticks far
 * enough for its callbacks to run before it returns.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/Scheduler.h"
#include "tests/sdk/SdkTest.h"

using sdk::Scheduler;

TEST_F(SdkTest, WorkComesDueInTimeThenScheduleOrder) {
    std::vector<int> order;
    // Queued first but due last, so plain insertion order would give 3, 1, 2. The two 0.1 s
    // entries tie on time and fall back to the order of scheduling.
    Scheduler::After(0.5, [&] { order.push_back(3); });
    Scheduler::After(0.1, [&] { order.push_back(1); });
    Scheduler::After(0.1, [&] { order.push_back(2); });
    Scheduler::Tick(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Work is due once the summed time reaches its delay: 0.2 + 0.3 = 0.5.
    Scheduler::Tick(0.3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SdkTest, WorkScheduledWhileTickingWaitsForTheNextTick) {
    int calls = 0;
    Scheduler::After(0, [&] {
        ++calls;
        // A delay of 0 is due at once, so running this within the same Tick would already make
        // calls 2 at the first check.
        Scheduler::After(0, [&] { ++calls; });
    });
    Scheduler::Tick(0.01);
    EXPECT_EQ(calls, 1);
    Scheduler::Tick(0.01);
    EXPECT_EQ(calls, 2);
}

TEST_F(SdkTest, WorkerRunsOnItsOwnThreadAndTickWaitsForIt) {
    std::thread::id seen;
    bool onWorker = false;
    Scheduler::After(0, [&] {
        Scheduler::RunOnWorker([&] {
            seen = std::this_thread::get_id();
            onWorker = Scheduler::IsWorkerThread();
        });
    });
    // The worker writes plain variables; reading them below is sound only because Tick returns
    // after the worker's job has ended.
    Scheduler::Tick(0.01);
    EXPECT_NE(seen, std::thread::id{});
    EXPECT_NE(seen, std::this_thread::get_id());
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(Scheduler::IsWorkerThread());
}

TEST_F(SdkTest, FailingWorkIsLoggedAndTheRestRuns) {
    engine::LogCapture log;
    bool after = false;
    Scheduler::After(0, [] { throw std::runtime_error("boom"); });
    Scheduler::After(0, [&] {
        Scheduler::RunOnWorker([] { throw std::runtime_error("worker boom"); });
        after = true;
    });
    Scheduler::Tick(0.01);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "worker boom"));
}
