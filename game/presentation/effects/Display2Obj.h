/*
 * Declares a switch that shows one object of a pair for each state, set from code or by its
 * button.
 */
#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

// A two-state switch with its own button (settings toggles).
class Display2Obj : public engine::Behaviour {
  public:
    engine::Handle<engine::GameObject> objOn, objOff;
    engine::Handle<engine::Button> btn_OnSelect;
    bool IsOn = false;
    engine::Handle<engine::GameObject> imgOn, imgOff;
    // Called on clicks only; Show and SetUpByStatus change the state silently. May be empty.
    std::function<void(bool)> callBack;

    Display2Obj() = default;
    Display2Obj(const Display2Obj& o);

    void Init(std::function<void(bool)> cb) { callBack = std::move(cb); }
    void Show(bool OnStatus) { SetUpByStatus(OnStatus); }
    void SetUpByStatus(bool on);
    void OnClick();
    void Active();
    void InActive();

    void Awake() override;
    void OnDestroy() override;

  private:
    // Token of the click listener, needed to remove it; 0 until Awake registers one.
    int clickToken = 0;
};
