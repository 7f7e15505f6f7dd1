/*
 * Scrolls a repeating image by moving its UV offset with frame time, starting from the image's own
 * rectangle so its size is kept.
 */
#include "game/presentation/effects/ImageScroller.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void ImageScroller::Start() {
    if (!image) image = gameObject()->GetComponent<engine::RawImage>();
    if (engine::RawImage* img = image.Get()) rect = img->uvRect;
}

void ImageScroller::Update() {
    engine::RawImage* img = image.Get();
    if (!img) return;
    rect.x += scrollSpeed.x * engine::Time::deltaTime();
    rect.y += scrollSpeed.y * engine::Time::deltaTime();
    // Keep the offset small; the image repeats, so only the fraction matters.
    rect.x -= std::floor(rect.x);
    // Floor also wraps backward scrolling: -0.25 becomes 0.75.
    rect.y -= std::floor(rect.y);
    img->SetUvRect(rect);
}
