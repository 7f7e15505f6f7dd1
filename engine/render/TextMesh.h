#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace engine {

class GlyphAtlas;

// Text in the world (labels over characters). fontSize 10 is one world unit per em. The text is rasterized at
// the camera's pixel scale (in steps) and tinted when drawn.
class TextMesh : public Renderer {
  public:
    TextMesh() = default;
    TextMesh(const TextMesh& other);

    std::string text;
    std::shared_ptr<Font> font;  // null: the bold default font
    float fontSize = 10;
    Color color = Color::White();
    float outlineWidth = 0;  // fraction of the em, 0..0.5
    Color outlineColor = Color::Black();
    TextAlign alignment = TextAlign::CENTER;
    float wrapWidth = 0;     // world units; 0 does not wrap
    Vec2 pivot{0.5f, 0.5f};  // point of the text block placed at the transform

    void SetText(std::string value) { text = std::move(value); }
    void SetColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Size of the last drawn block in world units.
    Vec2 renderedSize() const { return lastSize; }
    const TextBlock& textBlock() const { return blocks[current]; }

    // Keeps at least `count` rasters (never fewer than the default): a text that a scene's preparation
    // draws in many versions and sizes (an advertisement's creatives shown in turn).
    void KeepRasters(int count);

    void Draw(const RenderView& view) override;

  private:
    void DrawFromAtlas(const GlyphAtlas& atlas, const Affine2D& m, float scale);
    // A few rasters, the one unused longest rebuilt: a second camera at another scale (the minimap) does
    // not rebuild the text twice a frame, and the framings a level's opening prepared stay ready.
    TextBlock& BlockFor(const std::string& value, const TextStyle& st);
    static constexpr int RASTERS = 6;
    std::vector<TextBlock> blocks = std::vector<TextBlock>(RASTERS);
    std::vector<uint64_t> lastUsed = std::vector<uint64_t>(RASTERS, 0);
    size_t current = 0;
    Vec2 lastSize;
};

}  // namespace engine
