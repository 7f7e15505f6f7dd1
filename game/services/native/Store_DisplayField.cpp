/*
 * Registers the field's own object as the store part; the text needs label, with no fallback
 * object.
 */
#include "game/services/native/Store_DisplayField.h"

#include "engine/object/GameObject.h"

bool Store_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::STORE, "Store_DisplayField");
}

void Store_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    if (engine::GameObject* go = label.Get()) SetLabel(go, nativeAd.store);
}
