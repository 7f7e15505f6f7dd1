/*
 * Flips the state on a click, switches the on and off objects to match and reports the new value.
 */
#include "game/presentation/effects/Display2Obj.h"

// The callback and click token are not copied: a copy needs its own Init and registers its own
// listener in Awake.
Display2Obj::Display2Obj(const Display2Obj& o)
    : engine::Behaviour(o),
      objOn(o.objOn),
      objOff(o.objOff),
      btn_OnSelect(o.btn_OnSelect),
      IsOn(o.IsOn),
      imgOn(o.imgOn),
      imgOff(o.imgOff) {}

void Display2Obj::Awake() {
    if (engine::Button* b = btn_OnSelect.Get())
        clickToken = b->onClick.AddListener([self = engine::Handle<Display2Obj>(this)]() {
            if (Display2Obj* d = self.Get()) d->OnClick();
        });
}

void Display2Obj::OnDestroy() {
    if (engine::Button* b = btn_OnSelect.Get(); b && clickToken) b->onClick.RemoveListener(clickToken);
}

void Display2Obj::SetUpByStatus(bool on) {
    IsOn = on;
    if (engine::GameObject* g = objOn.Get()) g->SetActive(on);
    if (engine::GameObject* g = objOff.Get()) g->SetActive(!on);
}

void Display2Obj::OnClick() {
    SetUpByStatus(!IsOn);
    // The callback runs after objOn and objOff have switched but before the images do, so it must
    // not rely on those.
    if (callBack) callBack(IsOn);
    IsOn ? Active() : InActive();
}

void Display2Obj::Active() {
    if (engine::GameObject* g = imgOn.Get()) g->SetActive(true);
    if (engine::GameObject* g = imgOff.Get()) g->SetActive(false);
}

void Display2Obj::InActive() {
    if (engine::GameObject* g = imgOn.Get()) g->SetActive(false);
    if (engine::GameObject* g = imgOff.Get()) g->SetActive(true);
}
