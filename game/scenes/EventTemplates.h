#pragma once
#include "game/screens/FrameBase.h"

// The daily castle's card behind Home's Event button.
class EventTemplates {
  public:
    static FrameBase* EventFrame();
};
