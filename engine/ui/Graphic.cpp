/*
 * Ties a graphic to its rectangle and canvas, and supplies the default colour and hit area.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return KindCast<RectTransform>(transform()); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor(float inheritedAlpha) const {
    Color c = color * tint;
    // Own alpha 0.8, tint alpha 1 and inherited alpha 0.5 give 0.4.
    c.a *= inheritedAlpha;
    return c;
}

bool Graphic::HitTest(Vec2 p) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(p);
}

}  // namespace engine
