/*
 * Registers the field's own object as the call-to-action part and writes its text to label or,
 * without one, that object.
 */
#include "game/services/native/CallToAction_DisplayField.h"

#include "engine/object/GameObject.h"

bool CallToAction_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::CALL_TO_ACTION, "CallToAction_DisplayField");
}

void CallToAction_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    engine::GameObject* go = label ? label.Get() : gameObject();
    SetLabel(go, nativeAd.callToAction);
}
