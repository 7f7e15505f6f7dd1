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
    // Best fit: the text shrinks (down to resizeTextMinSize, outline with it) until it fits its rectangle,
    // wrapped when wrap is on; it never grows past fontSize.
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;

    const std::string& text() const { return content; }
    void SetText(std::string value) { content = std::move(value); }
    void SetFontSize(float v) { fontSize = v; }
    // Size of the text as last laid out, in canvas units.
    Vec2 preferredSize() const { return laidOut; }
    // The font size last drawn, in canvas units (below fontSize when best fit shrank it).
    float shownFontSize() const { return shownSize; }
    // The last laid-out text is larger than its rectangle (by more than a raster pixel).
    bool Overflows() const { return overflows; }

    void DrawUI(const UIDrawContext& ctx) override;

  private:
    struct FitKey {
        std::string text;
        TextStyle style;
        int boxW = 0, boxH = 0;
        bool operator==(const FitKey&) const = default;
    };
    TextStyle FittedStyle(const TextStyle& full, float boxW, float boxH, float k);

    std::string content;
    TextBlock block;
    Vec2 laidOut;
    float shownSize = 0;
    bool overflows = false;
    FitKey fitKey;
    TextStyle fitStyle;
};

}  // namespace engine
