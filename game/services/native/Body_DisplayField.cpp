/*
 * Registers the field's own object as the body part and writes the body text to label or that
 * object.
 */
#include "game/services/native/Body_DisplayField.h"

#include "engine/object/GameObject.h"

bool Body_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::BODY, "Body_DisplayField");
}

void Body_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    engine::GameObject* go = label ? label.Get() : gameObject();
    SetLabel(go, nativeAd.body);
}
