#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/FrameBase.h"

// A close button inside a frame: hides the enclosing frame and offers an interstitial.
class ButtonClose : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> btn_Close;
    engine::Handle<FrameBase> frame;

    void Awake() override;
    void CloseFrame();
};
