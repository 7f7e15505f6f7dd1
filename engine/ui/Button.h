#pragma once
#include "engine/input/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
};

// A clickable element: clicks reach onClick only while it is interactable (and no canvas group above
// turns interaction off). Tints its target graphic (the Graphic on its object by default) when
// pressed and when disabled.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Button() = default;
    Button(const Button& other);

    UIEvent<> onClick;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // Interactable here and in every canvas group above, and active.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void ApplyTint();
    Graphic* Target() const;
    bool isInteractable = true;
    bool pressed = false;
};

}  // namespace engine
