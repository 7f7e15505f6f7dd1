#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The skeleton and animation state a skeleton component drives, built from shared data.
class SkeletonInstance {
  public:
    SkeletonInstance() = default;
    // A fresh pose of the same data, skin and colour; nothing playing.
    SkeletonInstance(const SkeletonInstance& other);
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    void Build(std::shared_ptr<const SkeletonData> data, const std::string& skinName);
    bool valid() const { return skeleton != nullptr; }
    // Update, pose, world transforms, then notifications (which see the new world transforms).
    void Tick(float delta);
    // Draws every slot's attachment through `toPixel` (skeleton space to target pixels, y down).
    void Draw(const Affine2D& toPixel, Color tint, const Rect* cullViewport) const;
    // Preparing a scene: the art of every attachment its skin (or every skin of the data: a kind whose
    // characters come in variants) gives a slot, at the sizes the animations draw it (see ArtCache).
    void Prepare(const Affine2D& toPixel, bool everySkin,
                 const std::vector<std::string>& alsoSkins = {}) const;
    // Skeleton colour x slot colour x attachment colour (x the renderer's tint).
    static Color VertexColor(const Skeleton& skeleton, const Slot& slot, Color tint = Color::White());

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
};

}  // namespace engine
