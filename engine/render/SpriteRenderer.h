#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite (vector art or a texture region) at its transform, sized sprite pixels / pixelsPerUnit
// world units, or `size` in SLICED mode (nine-slice with the sprite's border).
class SpriteRenderer : public Renderer {
  public:
    enum class DrawMode { SIMPLE, SLICED };

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::SIMPLE;
    Vec2 size{1, 1};  // world units, SLICED mode

    void SetColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The local rectangle the sprite covers (world units before the transform).
    Rect localBounds() const;

    void Draw(const RenderView& view) override;
    void PrepareHidden(const RenderView& view) override { Draw(view); }
};

}  // namespace engine
