#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

class FrameBase;
class FrameManager;

// The phone's back key (Escape on a desktop): closes the pop-up on top through its close button; with
// none open it asks before leaving a level for Home, and on Home before quitting the game.
class BackKey : public engine::Behaviour {
  public:
    engine::Handle<FrameManager> manager;

    void Update() override;
    // What one press does now.
    void Press();
    // The frame's close button when a tap on it would act now (shown and interactable), else null.
    static engine::Button* CloseButtonOf(const FrameBase& frame);
};
