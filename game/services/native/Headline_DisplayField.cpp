/*
 * Registers the field's own object as the headline part and writes the headline to label or,
 * without one, that object.
 */
#include "game/services/native/Headline_DisplayField.h"

#include "engine/object/GameObject.h"

bool Headline_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::HEADLINE, "Headline_DisplayField");
}

void Headline_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    engine::GameObject* go = label ? label.Get() : gameObject();
    SetLabel(go, nativeAd.headline);
}
