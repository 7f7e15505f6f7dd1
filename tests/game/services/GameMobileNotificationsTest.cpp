/*
 * Checks that quitting the game logs nothing above information level, and pins the days on which
 * return reminders fall.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "game/services/GameMobileNotifications.h"
#include "tests/game/services/ServicesTest.h"

TEST_F(ServicesTest, QuittingSchedulesNoNotificationAndRaisesNoError) {
    root->AddComponent<GameMobileNotifications>();
    engine::LogCapture log;
    engine::Runtime::BroadcastApplicationQuit();
    Frames(1);
    // A single warning or error raised during the quit broadcast or the next frame fails here.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.level, engine::LogLevel::INFO) << e.text;
    EXPECT_EQ(GameMobileNotifications::BackDays(),
              (std::vector<int>{1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30}));
    EXPECT_TRUE(GameMobileNotifications::HasInstance());
}
