#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

// The 2D camera controller: while enabled it keeps the camera inside numeric boundaries, zooms by an
// amount between a lower and an upper orthographic size, moves instantly and shakes.
class CameraController2D : public engine::Behaviour {
  public:
    engine::Handle<engine::Camera> targetCamera;
    // Numeric boundaries (world units) of what the camera may show.
    bool useNumericBoundaries = true;
    float topBoundary = 5;
    float bottomBoundary = -5;
    float leftBoundary = -5;
    float rightBoundary = 5;
    float minSize = 2.5f;
    float maxSize = 40;

    CameraController2D() = default;
    CameraController2D(const CameraController2D& other);

    engine::Camera* Cam() const;
    void SetBoundaries(float top, float bottom, float left, float right);
    // Changes the orthographic size by amount (negative zooms in), within [minSize, maxSize].
    void Zoom(float amount, float duration, engine::Ease ease);
    void MoveCameraInstantlyToPosition(engine::Vec2 position);
    void Shake(float duration, float strength);
    // The position after the boundaries for the current size.
    engine::Vec2 Clamp(engine::Vec2 position) const;

    void LateUpdate() override;
    void OnDisable() override;

  private:
    engine::TweenHandle zoomTween;
    engine::TweenHandle shakeTween;
};
