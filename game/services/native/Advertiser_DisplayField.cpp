/*
 * Registers the field's own object as the advertiser part, while the name goes to label when one
 * is set.
 */
#include "game/services/native/Advertiser_DisplayField.h"

#include "engine/object/GameObject.h"

bool Advertiser_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::ADVERTISER, "Advertiser_DisplayField");
}

void Advertiser_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    engine::GameObject* go = label ? label.Get() : gameObject();
    SetLabel(go, nativeAd.advertiser);
}
