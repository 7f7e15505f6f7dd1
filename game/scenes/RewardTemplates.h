#pragma once
#include "game/screens/FrameBase.h"

// The frame templates of the daily calendar and the lucky wheel, with their rewards.
class RewardTemplates {
  public:
    static FrameBase* DailyFrame();
    static FrameBase* SpinFrame();
};
