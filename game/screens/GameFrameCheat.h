/*
 * Declares the panel's three buttons, which start out hidden, and the calls that switch its
 * objects and step the saved level.
 */
#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

// A hidden debug panel that skips levels forward and back.
class GameFrameCheat : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> btn_Cheat;
    engine::Handle<engine::Button> btn_Next;
    engine::Handle<engine::Button> btn_Back;
    // TurnOnOff switches these as one group and reads the current state from the first entry; an
    // empty list makes it do nothing.
    std::vector<engine::Handle<engine::GameObject>> lstObjectUnActive;

    void Awake() override;
    void TurnOnOff();
    void ButtonNext();
    void ButtonBack();
};
