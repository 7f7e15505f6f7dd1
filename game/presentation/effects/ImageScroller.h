/*
 * Declares a behaviour that keeps a handle to a raw image, a scroll speed and a rectangle, and
 * overrides the Start and Update steps.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/RawImage.h"

// Scrolls a raw image's UV rectangle endlessly.
class ImageScroller : public engine::Behaviour {
  public:
    engine::Handle<engine::RawImage> image;
    engine::Vec2 scrollSpeed;
    engine::Rect rect;

    ImageScroller() = default;
    ImageScroller(const ImageScroller&) = default;

    void Start() override;
    void Update() override;
};
