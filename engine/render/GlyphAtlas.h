#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"

namespace engine {

// The glyphs of numbers ("12,345", "+5", "x2", "3/4", "00:29:59") rasterized once per font, size and
// outline into one texture, fill and outline baked. A label whose value changes every frame (a counting
// number) is then drawn as quads from it: no text rendering, no outline dilation and no upload per value,
// and every number at one size batches into one draw.
class GlyphAtlas {
  public:
    struct Glyph {
        Rect fill;     // pixels of the atlas
        Rect outline;  // the fill grown by the outline, same origin shifted by -outline
        float advance = 0;
    };

    // True when every character of a single-line text is in the atlas set.
    static bool Covers(std::string_view text);
    // The atlas of a style (its wrap and alignment ignored); null when it cannot be built.
    static const GlyphAtlas* For(const TextStyle& style);
    // The atlas of a style if it is built already (null otherwise: nothing is built).
    static const GlyphAtlas* Built(const TextStyle& style);
    // The smallest atlas already built of the style's font larger than its size, with the outline in
    // proportion (a zoom between the sizes a scene prepared draws from it); null when there is none.
    static const GlyphAtlas* Larger(const TextStyle& style);
    static void Clear();

    const Texture& texture() const { return *atlas; }
    const Glyph& glyph(char c) const { return glyphs[static_cast<unsigned char>(c)]; }
    int outline() const { return outlineWidth; }
    int pixelSize() const { return size; }
    // Pixel size of a line including the outline, as a TextBlock of the same text measures.
    Vec2 Measure(std::string_view text) const;

  private:
    bool Build(const TextStyle& style);

    std::shared_ptr<Texture> atlas;
    Glyph glyphs[128];
    int lineHeight = 0;
    int outlineWidth = 0;
    int size = 0;
};

}  // namespace engine
