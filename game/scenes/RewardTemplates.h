#pragma once
#include "game/screens/FrameBase.h"

class HomeFrame;

// The frame templates of the daily calendar and the lucky wheel, with their rewards.
class RewardTemplates {
  public:
    static FrameBase* DailyFrame();
    static FrameBase* SpinFrame();
    // Marks on Home's Spin and Daily buttons while a free spin or a day to claim waits there.
    static void HomeBadges(HomeFrame* home);
};
