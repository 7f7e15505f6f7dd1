#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/RenderView.h"
#include "engine/render/Texture.h"

namespace engine {

// Orthographic 2D camera looking down +z. orthographicSize is half the visible height in world units.
// Screen points are pixels from the bottom left of the screen (or of the target texture), y up.
class Camera : public Component {
  public:
    enum class ClearFlags { SOLID_COLOR, NOTHING };

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    float orthographicSize = 5;
    Color backgroundColor{0.12f, 0.13f, 0.18f, 1};
    ClearFlags clearFlags = ClearFlags::SOLID_COLOR;
    float depth = 0;        // cameras draw in increasing depth
    int cullingMask = -1;   // object layers drawn (bit per layer)
    Rect rect{0, 0, 1, 1};  // normalized viewport
    std::shared_ptr<Texture> targetTexture;

    // Width over height of the viewport unless set explicitly.
    float aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0; }

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;  // in screen points (y up)

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // The world-to-pixel mapping used while drawing into the target.
    RenderView BuildView() const;

    // The enabled camera tagged "MainCamera", else the first enabled camera drawing to the screen.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

  private:
    Vec2 targetSize() const;
    Vec2 center() const;
    float unitsPerPixel() const;
    float aspectOverride = 0;
};

}  // namespace engine
