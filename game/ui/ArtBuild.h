#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/VectorArt.h"

// Small helpers for vector art drawn in code by the screens and scenes.
namespace ArtBuild {
// A two-stop gradient from a to b.
inline std::vector<engine::GradientStop> Stops(engine::Color a, engine::Color b) { return {{0, a}, {1, b}}; }

// A sprite of the given size whose shapes `fill` adds.
inline std::shared_ptr<engine::Sprite> Make(float w, float h,
                                            const std::function<void(engine::VectorArt&)>& fill) {
    auto art = std::make_shared<engine::VectorArt>();
    art->size = {w, h};
    fill(*art);
    return engine::Sprite::FromArt(art);
}
}  // namespace ArtBuild
