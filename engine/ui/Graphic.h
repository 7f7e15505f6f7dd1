#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/ui/UiKind.h"

namespace engine {

class Canvas;
class RectTransform;

// What the UI pass hands each graphic: the mapping from canvas world (screen pixels, y up) to SDL
// pixels, the inherited alpha and the canvas scale (pixels per canvas unit).
struct UIDrawContext {
    Affine2D worldToPixel;
    float alpha = 1;
    float canvasScale = 1;
};

// Base of drawn UI elements. `color` is the element's own colour; `tint` is set by the button that
// targets it, and both multiply when drawn.
class Graphic : public Component {
  public:
    static constexpr uint16_t KIND = UI_GRAPHIC;
    using KindClass = Graphic;
    Graphic() { kinds |= KIND; }

    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    Color DrawColor(float inheritedAlpha) const;

    virtual void DrawUI(const UIDrawContext& ctx) = 0;
    // Whether a screen point hits this element (its rectangle by default).
    virtual bool HitTest(Vec2 screenPoint) const;
};

}  // namespace engine
