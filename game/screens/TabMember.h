#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

class TabManager;

// One tab: a button and the highlight shown while it is the selected one.
class TabMember : public engine::Behaviour {
  public:
    int index = 0;
    engine::Handle<engine::GameObject> objTurnOn;
    engine::Handle<engine::Button> button;
    engine::Handle<TabManager> tabManager;

    int Index() const { return index; }
    void Awake() override;
    void OnClickButton();
    void TurnOn(bool v);
};
