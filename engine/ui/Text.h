#pragma once
#include <memory>
#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// A UI label. fontSize is in canvas units; the text is rasterized at the canvas's pixel scale, so it stays
// sharp on every screen, and only again when the text, size or scale changes.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    Text(const Text& other);

    std::shared_ptr<Font> font;  // null: the default font
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MIDDLE_CENTER;
    bool wrap = true;        // wrap at the rectangle's width
    float outlineWidth = 0;  // canvas units
    Color outlineColor{0, 0, 0, 0.6f};

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }
    void SetFontSize(float v) { fontSize = v; }
    // Size of the text as last laid out, in canvas units.
    Vec2 preferredSize() const { return laidOut; }

    void DrawUI(const UIDrawContext& ctx) override;

  private:
    std::string content;
    TextBlock block;
    Vec2 laidOut;
};

}  // namespace engine
