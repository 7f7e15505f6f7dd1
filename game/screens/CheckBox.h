#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One selectable entry of a list (a day of the reward calendar): three state objects, a button and a
// label. While enabled, a press on the button hands the box to OnSelect.
class CheckBox : public engine::Behaviour {
  public:
    int id = 0;
    engine::Handle<engine::GameObject> check;
    engine::Handle<engine::GameObject> unCheck;
    engine::Handle<engine::GameObject> isClaim;
    engine::Handle<engine::Button> btnSelect;
    engine::Handle<engine::Text> txt;
    std::function<void(CheckBox*)> OnSelect;

    CheckBox() = default;
    // A copy starts without a listener token and without the original's callback.
    CheckBox(const CheckBox& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSelectButton();

  private:
    void Unbind();
    int token = -1;
};
