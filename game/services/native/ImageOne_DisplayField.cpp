/*
 * Shows only the first image of an advertisement, but registers the objects in lstImage, a list
 * kept apart from img, through Image_DisplayField.
 */
#include "game/services/native/ImageOne_DisplayField.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "game/services/native/Image_DisplayField.h"

bool ImageOne_DisplayField::Register(sdk::NativeAd& nativeAd) {
    return Image_DisplayField::RegisterImages(nativeAd, lstImage);
}

// A 1200 x 600 image gives 2 and a 5000 x 1000 one gives percentMax, 4 by default; a zero height
// gives 1 instead of dividing by it.
float ImageOne_DisplayField::WidthScale(float width, float imageHeight) const {
    return imageHeight > 0 ? std::min(width / imageHeight, percentMax) : 1.0f;
}

void ImageOne_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    engine::GameObject* go = img.Get();
    if (!go) return;
    go->SetActive(!nativeAd.imageTextures.empty());
    if (nativeAd.imageTextures.empty()) return;
    const auto& sprite = nativeAd.imageTextures[0];
    const float k = sprite ? WidthScale(sprite->size().x, sprite->size().y) : 1.0f;
    SetPicture(go, sprite, {height * k, height});
}
