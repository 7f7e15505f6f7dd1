#pragma once
#include "engine/object/Transform.h"

// Templates are laid out against the reference canvas; a copy placed under a rectangle of another size
// takes over the template's anchored positions so anchored elements land where they were authored.
class UILayout {
  public:
    // Fits a copied frame root to its parent and re-applies the anchored positions below it.
    static void FitCopy(const engine::Transform* original, engine::Transform* copy);
    static void CopyAnchors(const engine::Transform* from, engine::Transform* to);
};
