/*
 * Pairs the advertisement's images with the objects in imgs by index; the registration helper is
 * shared with ImageOne_DisplayField.
 */
#include "game/services/native/Image_DisplayField.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

bool Image_DisplayField::RegisterImages(sdk::NativeAd& nativeAd,
                                        const std::vector<engine::Handle<engine::GameObject>>& objects) {
    std::vector<engine::GameObject*> live;
    // An empty handle is passed on as null, which keeps the indices aligned and counts in the
    // logged total.
    for (const auto& h : objects) live.push_back(h.Get());
    const int taken = nativeAd.RegisterImageGameObjects(live);
    engine::Debug::Log("Image_DisplayField register completed " + std::to_string(taken) + "/" +
                       std::to_string(live.size()));
    // One accepted object is enough for success.
    return taken > 0;
}

bool Image_DisplayField::Register(sdk::NativeAd& nativeAd) { return RegisterImages(nativeAd, imgs); }

void Image_DisplayField::OnUpdate(const sdk::NativeAd& nativeAd) {
    for (size_t k = 0; k < imgs.size(); ++k) {
        engine::GameObject* go = imgs[k].Get();
        if (!go) continue;
        // With two images and three slots, slots 0 and 1 are shown and slot 2 is hidden.
        const bool has = k < nativeAd.imageTextures.size();
        go->SetActive(has);
        if (has) SetPicture(go, nativeAd.imageTextures[k], size);
    }
}
