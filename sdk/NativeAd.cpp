/*
 * Gives out an advertisement's texts, counts the objects registered to show it, and raises its
 * paid event once, with the first impression.
 */
#include "sdk/NativeAd.h"

#include <cmath>
#include <iterator>

#include "engine/object/GameObject.h"
#include "sdk/Sdk.h"

namespace sdk {

const std::string& NativeAd::Text(Part part) const {
    // In the order of Part; the icon has no text.
    static constexpr std::string NativeAd::*texts[] = {&NativeAd::headline,     &NativeAd::body,
                                                       &NativeAd::callToAction, &NativeAd::advertiser,
                                                       &NativeAd::price,        &NativeAd::store};
    static const std::string none;
    const auto at = static_cast<size_t>(part);
    // ICON is 6, one past the six texts, so it gets the static empty string, which outlives the
    // returned reference.
    return at < std::size(texts) ? this->*texts[at] : none;
}

bool NativeAd::Register(Part, engine::GameObject* go) {
    if (!go || go->IsPendingDestroy()) return false;
    ++registered;
    return true;
}

int NativeAd::RegisterImageGameObjects(const std::vector<engine::GameObject*>& objects) {
    int taken = 0;
    // Objects beyond the number of images are ignored: with two images and three objects, the
    // first null, one is taken.
    for (size_t i = 0; i < objects.size() && i < imageArts.size(); ++i) {
        if (objects[i] && !objects[i]->IsPendingDestroy()) ++taken;
    }
    registered += taken;
    return taken;
}

void NativeAd::RecordImpression() {
    if (impression) return;
    // Set before the event, so a listener that records again does not raise a second payment.
    impression = true;
    const double dollars = Sdk::Range(0.0005, 0.004);
    // The value is in millionths of a dollar: 0.0025 becomes 2500.
    OnPaidEvent.Emit(
        AdValue{static_cast<int64_t>(std::llround(dollars * 1e6)), "USD", AdValue::PrecisionType::ESTIMATED});
}

}  // namespace sdk
