#pragma once
#include "game/screens/FrameBase.h"

// The frame templates of every scene, built once and kept in Resources under "Screens/<Frame>".
class ScreenTemplates {
  public:
    static FrameBase* HomeFrame();
    static FrameBase* CastleFrame();
    static FrameBase* EventFrame();
    static FrameBase* ContinentsFrame();
    static FrameBase* GameFrame();
    static FrameBase* VictoryFrame();
    static FrameBase* LoserFrame();
    static FrameBase* PopupRewardFrame();
};
