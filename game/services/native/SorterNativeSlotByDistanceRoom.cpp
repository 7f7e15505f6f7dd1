/*
 * Ranks slots by distance in the x-y plane, ignoring z; the strict less-than is what
 * std::stable_sort requires of its comparison.
 */
#include "game/services/native/SorterNativeSlotByDistanceRoom.h"

#include <cmath>

float SorterNativeSlotByDistanceRoom::Distance(const InGameNativeAdsSlot& slot) const {
    const float dx = slot.position.x - roomPosition.x, dy = slot.position.y - roomPosition.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool SorterNativeSlotByDistanceRoom::operator()(const InGameNativeAdsSlot& a,
                                                const InGameNativeAdsSlot& b) const {
    return Distance(a) < Distance(b);
}
