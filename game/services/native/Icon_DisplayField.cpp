/*
 * Registers the field's own object as the icon part and draws the icon on img or that object.
 */
#include "game/services/native/Icon_DisplayField.h"

#include "engine/object/GameObject.h"

bool Icon_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, sdk::NativeAd::Part::ICON, "Icon_DisplayField");
}

void Icon_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    SetPicture(img ? img.Get() : gameObject(), nativeAd.iconTexture, size);
}
