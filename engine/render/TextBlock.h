#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Font.h"

struct SDL_Surface;

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextStyle {
    std::shared_ptr<Font> font;
    int pixelSize = 32;
    int outline = 0;    // outline thickness in pixels, 0 for none
    int wrapWidth = 0;  // pixels; 0 wraps only at line breaks
    TextAlign align = TextAlign::CENTER;
    bool operator==(const TextStyle&) const = default;
};

// The outline of a white coverage surface: its alpha grown by a soft disk of radius r (a new surface,
// r pixels larger on every side).
SDL_Surface* DilateCoverage(SDL_Surface* src, int r);

// A text rasterized white (tinted when drawn) with an optional outline picture behind it.
// Rebuilds only when the text or the style changes.
class TextBlock {
  public:
    // Pixel size the text would take in this style (outline included), without building textures.
    static Vec2 Measure(const std::string& text, const TextStyle& style);
    // Returns true when the textures were rebuilt.
    bool Set(const std::string& text, const TextStyle& style);
    bool Matches(const std::string& text, const TextStyle& st) const {
        return built && text == shown && st == style && Live();
    }
    // Pixel size of the block including the outline.
    Vec2 pixelSize() const { return size; }
    // Each on a shared atlas page (or its own texture when large).
    const AtlasRegion* fill() const { return fillTex.get(); }
    const AtlasRegion* outline() const { return outlineTex.get(); }
    int outlineWidth() const { return outlineTex ? std::min(style.outline, 32) : 0; }
    bool empty() const { return !fillTex; }
    const std::string& text() const { return shown; }
    const TextStyle& textStyle() const { return style; }

  private:
    // The textures still belong to the current renderer.
    bool Live() const {
        return (!fillTex || fillTex->texture->live()) && (!outlineTex || outlineTex->texture->live());
    }

    std::string shown;
    TextStyle style;
    bool built = false;
    std::shared_ptr<const AtlasRegion> fillTex, outlineTex;
    Vec2 size;
};

}  // namespace engine
