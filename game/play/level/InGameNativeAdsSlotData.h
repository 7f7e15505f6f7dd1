#pragma once
#include "engine/core/Math.h"

// A place in the castle where an in-level native advertisement may be shown; type is its shape.
struct InGameNativeAdsSlotData {
    int type = 0;
    engine::Vec2 position;
};
