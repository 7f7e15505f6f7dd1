#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

// The UI pass: sizes root canvases to the screen, then draws every canvas in sorting order, children
// after parents and in sibling order. The same walk serves touches (GraphicRaycaster).
class UIRenderer {
  public:
    struct Visit {
        Graphic* graphic = nullptr;
        float alpha = 1;
        bool clipped = false;
        Rect clip;  // screen pixels, y up
        bool interactable = true;
        bool blocksRaycasts = true;
        bool drawn = true;  // false for a mask's hidden graphic
        int depth = 0;      // drawing index within the canvas
    };
    using Visitor = std::function<void(const Visit&)>;

    static void Layout();
    static void Render();
    static void RenderCanvas(Canvas& canvas);
    // Every active graphic of the canvas (not of nested canvases that sort themselves), in drawing order.
    static void ForEachGraphic(Canvas& canvas, const Visitor& visit);
    // Whether a screen point passes the masks and groups above a transform.
    static bool InteractableInParents(const Transform* t);
};

}  // namespace engine
