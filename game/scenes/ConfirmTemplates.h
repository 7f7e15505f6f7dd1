#pragma once
#include "game/screens/FrameBase.h"

// The yes-or-no pop-up the back key opens.
class ConfirmTemplates {
  public:
    static FrameBase* ConfirmFrame();
};
