#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class CameraMain;

// Zoom-mode input: one finger pans, two fingers pinch.
class InputZoom : public engine::Behaviour {
  public:
    engine::Handle<CameraMain> cameraMain;
    int fingerID_One = -1;
    int fingerID_Two = -1;
    engine::Vec2 prePositionOneTourch;
    engine::Vec2 prePositionTwoTourch;
    engine::Vec2 curPositionOneTourch;
    engine::Vec2 curPositionTwoTourch;
    float diagonalScreen = 0;

    int FingerID_One() const { return fingerID_One; }
    int FingerID_Two() const { return fingerID_Two; }

    void Awake() override;
    void Update() override;
    // Pan delta in world units for a finger travel in pixels.
    static engine::Vec3 PanToWorld(engine::Vec2 deltaPixels, float orthographicSize, float screenHeight);
    // Size change fraction for the finger distances of two frames.
    static float PinchPercent(float previousDistance, float currentDistance, float diagonal);

  private:
    void TrackFingers();
};
