#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/screens/FrameBase.h"
#include "game/screens/FrameManager.h"

// The pieces every scene with screens shares: a screen canvas with its frame manager, and the strip kept
// clear for the banner at the bottom (UIKit::BANNER_HEIGHT; the banner's live height is
// BannerAdManager::VisibleHeightOnCanvas).
class ScreenScene {
  public:
    static FrameManager* BuildFrames(engine::RectTransform* canvas, FrameBase* firstFrame,
                                     const std::vector<FrameBase*>& frames);
    static void BannerArea(engine::RectTransform* canvas);
};
