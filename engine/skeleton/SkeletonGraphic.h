/*
 * Declares a canvas component that owns a skeleton instance and forwards timing, skin and drawing
 * settings to it. The data and skin fields are read by Initialize, so later changes need another
 * call.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton drawn on a canvas, `scale` canvas units per skeleton unit, tinted by the graphic colour.
class SkeletonGraphic : public Graphic {
  public:
    SkeletonGraphic() { raycastTarget = false; }
    // The instance's copy constructor gives the copy its own skeleton with nothing playing.
    SkeletonGraphic(const SkeletonGraphic& other) = default;

    std::string skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    // At 100, a shape 2 units wide covers 200 canvas units.
    float scale = 100;
    bool unscaledTime = false;

    void Initialize(std::shared_ptr<const SkeletonData> data = nullptr);
    bool valid() const { return instance.valid(); }
    Skeleton* skeleton() const { return instance.skeleton.get(); }
    AnimationState* state() const { return instance.state.get(); }
    void Tick(float delta);

    void Awake() override;
    void Start() override;
    void Update() override;
    void DrawUI(const UIDrawContext& ctx) override;

  private:
    SkeletonInstance instance;
};

}  // namespace engine
