#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace engine {

// A skeleton in the world, drawn by the cameras with its sorting layer and order. One skeleton unit is
// one world unit before the object's transform.
class SkeletonAnimation : public Renderer {
  public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other) = default;

    std::string skeletonDataAsset;  // path under the asset root, read on Awake
    std::string initialSkinName;
    std::string AnimationName;  // started looping (when `loop`) on Start
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;
    // Preparing a scene, the art of every skin of the data, not only the one worn now: characters of the
    // kind that come later wear another (a room opening on a stronger variant).
    bool prepareEverySkin = false;
    // Preparing a scene, these skins of the data too: what the character may put on there (a weapon).
    std::vector<std::string> prepareSkins;

    // Loads the data now (Awake does it otherwise); `data` wins over the asset path.
    void Initialize(std::shared_ptr<const SkeletonData> data = nullptr);
    bool valid() const { return instance.valid(); }
    Skeleton* skeleton() const { return instance.skeleton.get(); }
    AnimationState* state() const { return instance.state.get(); }
    // World position of a bone, or of the object when there is no such bone.
    Vec3 BoneWorldPosition(std::string_view bone) const;
    // Advances the animation by delta seconds (Update does this every frame).
    void Tick(float delta);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Draw(const RenderView& view) override;
    void PrepareHidden(const RenderView& view) override;

  private:
    SkeletonInstance instance;
};

}  // namespace engine
