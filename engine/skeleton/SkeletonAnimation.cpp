/*
 * Puts a skeleton instance on a world object: it loads the data, starts the first animation,
 * advances it each frame and draws it through the object's transform. Without data the instance
 * stays invalid, and ticking and drawing do nothing.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/object/Transform.h"
#include "engine/render/ArtCache.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data && !skeletonDataAsset.empty()) data = SkeletonData::Load(skeletonDataAsset);
    instance.Build(std::move(data), initialSkinName);
}

void SkeletonAnimation::Awake() {
    // An instance built earlier through Initialize is kept.
    if (!instance.valid()) Initialize();
}

void SkeletonAnimation::Start() {
    // An animation already set on track 0 wins over AnimationName.
    if (instance.valid() && !AnimationName.empty() && !instance.state->GetCurrent(0))
        instance.state->SetAnimation(0, AnimationName, loop);
}

void SkeletonAnimation::Update() { Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::Tick(float delta) { instance.Tick(delta * timeScale); }

Vec3 SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    const Bone* b = instance.skeleton ? instance.skeleton->FindBone(bone) : nullptr;
    if (!b) return transform()->position();
    return transform()->TransformPoint(Vec3(b->worldX, b->worldY, 0));
}

void SkeletonAnimation::Draw(const RenderView& view) {
    if (!instance.valid()) return;
    // Applied right to left: skeleton units to world, then world to pixels.
    const Affine2D toPixel = view.worldToPixel * transform()->localToWorld();
    // Only the extra skins need this call; while warming, the instance's own Draw prepares the
    // worn and default skins.
    if (ArtCache::warming() && (prepareEverySkin || !prepareSkins.empty()))
        instance.Prepare(toPixel, prepareEverySkin, prepareSkins);
    instance.Draw(toPixel, Color::White(), &view.pixelViewport);
}

void SkeletonAnimation::PrepareHidden(const RenderView& view) {
    if (!instance.valid()) return;
    instance.Prepare(view.worldToPixel * transform()->localToWorld(), prepareEverySkin, prepareSkins);
}

}  // namespace engine
