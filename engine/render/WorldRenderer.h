#pragma once
#include <functional>
#include <vector>

namespace engine {

class Camera;
class Renderer;
struct RenderView;

// Draws the world: every active camera in depth order (render-texture cameras included), each drawing
// its visible renderers by sorting layer, order and depth.
class WorldRenderer {
  public:
    static void RenderCameras();
    static void RenderCamera(Camera& camera);
    // Whether the first camera drawing to a screen of this size replaces every pixel of it with its
    // colour (clearing the screen before it would fill every pixel twice).
    static bool FillsScreen(int width, int height);
    // Fills `out` (reused) with the renderers a camera draws, in drawing order.
    static void Collect(const Camera& camera, std::vector<Renderer*>& out);
    // Prepares, without drawing, what the camera would draw anywhere in the world at this orthographic
    // size (art rasters, texts), so moving or zooming there later makes nothing new. `alsoPrepare` is
    // called with the same view meanwhile, for what is not drawn yet (effects waiting in a pool).
    static void Warm(Camera& camera, float orthographicSize,
                     const std::function<void(const RenderView&)>& alsoPrepare = nullptr);
};

}  // namespace engine
