#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class RectTransform;

// A screen-overlay canvas. A root canvas (on a RectTransform at the scene root) is sized to the reference
// size of the screen (CanvasScaler) and scaled to fill it; its world space is screen pixels, y up.
// Canvases draw in increasing sortingOrder; a nested canvas with overrideSorting draws in its own pass
// (a highlighted element above a dimmer) and needs its own GraphicRaycaster to receive touches.
class Canvas : public Component {
public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;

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
    int slot = -1;
    void Enlist();
};

}  // namespace engine
