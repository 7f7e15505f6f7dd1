#pragma once
#include "game/screens/FrameBase.h"

// The frame templates of the settings screen and the rating prompt, kept in Resources under
// "Screens/<Frame>" like the other screens.
class SettingTemplates {
  public:
    static FrameBase* SettingFrame();
    static FrameBase* RateFrame();
    static FrameBase* RateFrameFake();
};
