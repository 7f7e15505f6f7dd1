/*
 * Registers the field's own object as the price part; the text needs label, with no fallback
 * object.
 */
#include "game/services/native/Price_DisplayField.h"

#include "engine/object/GameObject.h"

bool Price_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::PRICE, "Price_DisplayField");
}

void Price_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    if (engine::GameObject* go = label.Get()) SetLabel(go, nativeAd.price);
}
