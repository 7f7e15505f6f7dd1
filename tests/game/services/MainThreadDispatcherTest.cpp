/*
 * Checks the queue that carries work from other threads, or from a later moment, to the frame
 * loop. Actions go in through the static Enqueue, and the dispatcher that the fixture put on the
 * root object runs them while frames advance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "tests/game/services/ServicesTest.h"

TEST_F(ServicesTest, ActionsFromOtherThreadsRunOnTheMainLoopInOrder) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            MainThreadDispatcher::Enqueue([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    producer.join();
    // The producer has finished, yet nothing has run: Enqueue only stores the action. Joining
    // first also means that no other thread is still adding actions when the frame drains them.
    EXPECT_TRUE(order.empty());
    Frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(MainThreadDispatcher::PendingActions(), 0u);
}

TEST_F(ServicesTest, ManyThreadsFeedTheQueueWhileTheLoopDrainsIt) {
    std::atomic<int> ran{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) MainThreadDispatcher::Enqueue([&] { ++ran; });
        });
    }
    // Four producers with 500 actions each make 2000. The frame limit ends the loop if an action
    // gets lost, so the test fails instead of hanging.
    while (ran < 2000 && !stop) {
        Frames(1);
        if (engine::Time::frameCount() > 100000) stop = true;
    }
    for (auto& p : producers) p.join();
    Frames(1);
    EXPECT_EQ(ran, 2000);
}

TEST_F(ServicesTest, AnActionMayQueueMoreWorkThatRunsTheSameFrame) {
    std::vector<int> order;
    MainThreadDispatcher::Enqueue([&] {
        order.push_back(1);
        MainThreadDispatcher::Enqueue([&] { order.push_back(2); });
    });
    // An empty function must be passed over without stopping the frame.
    MainThreadDispatcher::Enqueue(std::function<void()>{});
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ServicesTest, DelayedActionsWaitGameTime) {
    int calls = 0;
    MainThreadDispatcher::Enqueue([&] { ++calls; }, 1.0f);
    Step(0.9f);
    EXPECT_EQ(calls, 0);
    Step(0.2f);
    EXPECT_EQ(calls, 1);

    engine::Time::SetTimeScale(0.5f);
    MainThreadDispatcher::Enqueue([&] { ++calls; }, 1.0f);
    // The delay counts scaled time: at scale 0.5, a step of 1.5 s is 0.75 s of game time, and 0.6
    // s more brings it to 1.05 s, past the delay of 1.
    Step(1.5f);
    EXPECT_EQ(calls, 1);
    Step(0.6f);
    EXPECT_EQ(calls, 2);
    engine::Time::SetTimeScale(1);
}

TEST_F(ServicesTest, AFailingActionIsLoggedAndTheQueueGoesOn) {
    engine::LogCapture log;
    bool after = false;
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad callback"); });
    MainThreadDispatcher::Enqueue([&] { after = true; });
    Frames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains(engine::LogLevel::ERROR, "bad callback"));
}
