#pragma once
#include "engine/core/Math.h"
#include "game/services/native/InGameNativeAdsSlot.h"

// Orders slots by their straight-line distance from a room's position, nearest first; equal distances
// compare equal.
struct SorterNativeSlotByDistanceRoom {
    engine::Vec3 roomPosition;

    float Distance(const InGameNativeAdsSlot& slot) const;
    bool operator()(const InGameNativeAdsSlot& a, const InGameNativeAdsSlot& b) const;
};
