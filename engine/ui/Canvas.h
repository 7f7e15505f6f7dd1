#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiKind.h"

namespace engine {

class RectTransform;

// A screen-overlay canvas. A root canvas (on a RectTransform at the scene root) is sized to the reference
// size of the screen (CanvasScaler) and scaled to fill it; its world space is screen pixels, y up.
// Canvases draw in increasing sortingOrder; a nested canvas with overrideSorting draws in its own pass
// (a highlighted element above a dimmer) and needs its own GraphicRaycaster to receive touches.
class Canvas : public Component {
  public:
    static constexpr uint16_t KIND = UI_CANVAS;
    using KindClass = Canvas;
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera of a screen-space-camera canvas; such canvases draw like overlays here.
    Handle<Camera> worldCamera;

    const std::string& sortingLayerName() const { return layerName; }
    void SetSortingLayerName(const std::string& name);
    int sortingLayerValue() const { return layerValue; }
    int effectiveSortingLayer() const;
    // Layer then order in one number, for ordering canvases and their touches.
    int sortingPriority() const;

    bool isRootCanvas() const;
    // The canvas this one's order comes from (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    int effectiveSortingOrder() const;
    float scaleFactor() const;
    Vec2 referenceSize() const;
    RectTransform* rectTransform() const;

    // Sizes a root canvas to the screen; called by the UI pass each frame.
    void UpdateRootLayout();

    static const std::vector<Canvas*>& All();

  private:
    std::string layerName = "Default";
    int layerValue = 0;
    int slot = -1;
    void Enlist();
};

}  // namespace engine
