/*
 * Releases the cached art of the images under its object when disabled, skipping images without a
 * sprite or art.
 */
#include "game/scenes/LoadingArt.h"

#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/ui/Image.h"

void LoadingArt::OnDisable() {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image->sprite && image->sprite->art()) engine::ArtCache::Release(*image->sprite->art());
}
