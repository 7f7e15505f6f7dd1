#pragma once
#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "game/services/native/TypeInGameNativeAds.h"

namespace engine {
class GameObject;
}

// A place in the castle for an in-level native advertisement: its shape and its world position.
struct InGameNativeAdsSlot {
    TypeInGameNativeAds type = TypeInGameNativeAds::NONE;
    engine::Vec3 position;
    // Placeholder drawn at the place in the editor; hidden once the slot exists.
    engine::Handle<engine::GameObject> demoAds;
};
