#include "game/services/native/NativeAdTextField.h"

#include <iterator>

#include "engine/object/GameObject.h"

const char* NativeAdTextField::ClassName(sdk::NativeAd::Part part) {
    // In the order of sdk::NativeAd::Part.
    static constexpr const char* names[] = {"Headline_DisplayField",     "Body_DisplayField",
                                            "CallToAction_DisplayField", "Advertiser_DisplayField",
                                            "Price_DisplayField",        "Store_DisplayField"};
    const auto at = static_cast<size_t>(part);
    return at < std::size(names) ? names[at] : "NativeAdTextField";
}

bool NativeAdTextField::Register(sdk::NativeAd& nativeAd) {
    return RegisterPart(nativeAd, part, ClassName(part));
}

void NativeAdTextField::OnUpdate(const sdk::NativeAd& nativeAd) {
    // The price and the store are optional lines of a layout: written only where it gave them a label.
    const bool labelOnly = part == sdk::NativeAd::Part::PRICE || part == sdk::NativeAd::Part::STORE;
    engine::GameObject* go = label ? label.Get() : (labelOnly ? nullptr : gameObject());
    SetLabel(go, nativeAd.Text(part));
}
