/*
 * Turns pointer events into clicks and keeps the graphic's tint in line with the pressed and
 * interactable state. Handlers update pressed, then ApplyTint picks the color from the current
 * state.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

// onClick and pressed are left out, so a copy starts unpressed and without the original's
// listeners.
Button::Button(const Button& o)
    : Component(o), colors(o.colors), targetGraphic(o.targetGraphic), isInteractable(o.isInteractable) {}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

bool Button::IsInteractable() const {
    return isInteractable && isActiveAndEnabled() && UIRenderer::InteractableInParents(transform());
}

void Button::SetInteractable(bool value) {
    isInteractable = value;
    // Otherwise the button would show as pressed once it is interactable again.
    if (!value) pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    if (!IsInteractable())
        g->tint = colors.disabledColor;
    else
        g->tint = pressed ? colors.pressedColor : colors.normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again, because interaction may have been turned off since the press.
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnEnable() { ApplyTint(); }
void Button::OnDisable() {
    pressed = false;
    // Written directly, because ApplyTint picks disabledColor for a button that is not active and
    // enabled.
    if (Graphic* g = Target()) g->tint = colors.normalColor;
}

// A canvas group above may change without telling the button.
void Button::LateUpdate() { ApplyTint(); }

}  // namespace engine
