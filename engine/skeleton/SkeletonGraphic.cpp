/*
 * Runs a skeleton instance as a canvas element: built in Awake, started in Start, advanced in
 * Update and drawn in DrawUI with the graphic's colour.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data && !skeletonDataAsset.empty()) data = SkeletonData::Load(skeletonDataAsset);
    instance.Build(std::move(data), initialSkinName);
}

void SkeletonGraphic::Awake() {
    if (!instance.valid()) Initialize();
}

void SkeletonGraphic::Start() {
    // A track 0 animation set before Start wins over the starting one.
    if (instance.valid() && !startingAnimation.empty() && !instance.state->GetCurrent(0))
        instance.state->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() { Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonGraphic::Tick(float delta) { instance.Tick(delta * timeScale); }

void SkeletonGraphic::DrawUI(const UIDrawContext& ctx) {
    if (!instance.valid()) return;
    // The rightmost matrix acts first, so skeleton units become canvas units before the object's
    // transform applies. The null viewport below turns culling off.
    Affine2D toPixel =
        ctx.worldToPixel * transform()->localToWorld() * Affine2D::TRS({0, 0}, 0, {scale, scale});
    instance.Draw(toPixel, DrawColor(ctx.alpha), nullptr);
}

}  // namespace engine
