#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"

// Plays the click sound whenever its button is clicked.
class SoundButton : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> btn_Btn;

    SoundButton() = default;
    SoundButton(const SoundButton& other) : engine::Behaviour(other), btn_Btn(other.btn_Btn) {}

    // Authoring: take the object's own button, adding one when it has none.
    void Reset();
    void Awake() override;
    void OnDestroy() override;

  private:
    int listenerToken = 0;
};
