/*
 * Ties the button listener to the enabled state: OnEnable adds one and keeps its token, while
 * disabling or destroying removes it.
 */
#include "game/screens/CheckBox.h"

CheckBox::CheckBox(const CheckBox& other)
    : engine::Behaviour(other),
      id(other.id),
      check(other.check),
      unCheck(other.unCheck),
      isClaim(other.isClaim),
      btnSelect(other.btnSelect),
      txt(other.txt) {}

void CheckBox::OnEnable() {
    // Clearing an earlier token first keeps a repeated enable from leaving two listeners, which
    // would report one press twice.
    Unbind();
    engine::Button* b = btnSelect.Get();
    if (!b) return;
    token = b->onClick.AddListener([self = engine::Handle<CheckBox>(this)] {
        if (CheckBox* box = self.Get()) box->OnSelectButton();
    });
}

void CheckBox::OnDisable() { Unbind(); }

void CheckBox::OnDestroy() { Unbind(); }

void CheckBox::OnSelectButton() {
    if (OnSelect) OnSelect(this);
}

void CheckBox::Unbind() {
    if (token < 0) return;
    if (engine::Button* b = btnSelect.Get()) b->onClick.RemoveListener(token);
    token = -1;
}
