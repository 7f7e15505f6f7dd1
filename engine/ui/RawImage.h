#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (often a camera's render texture, such as the minimap) with a UV rectangle. uvRect has v up
// from the bottom and repeats outside 0..1, so a scrolling uvRect
// tiles the texture.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetUvRect(Rect r) { uvRect = r; }
    void DrawUI(const UIDrawContext& ctx) override;
};

}  // namespace engine
