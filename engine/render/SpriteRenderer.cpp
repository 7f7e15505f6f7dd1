/*
 * Maps a sprite's local rectangle to pixel corners, skips it when it lies outside the view, and
 * only then asks the sprite for a texture at the scale it will appear. The result goes to the
 * shared batch as one quad, or through the nine-slice code for a sliced sprite with a border.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vec2 piv = sprite->pivot();
    Vec2 s = drawMode == DrawMode::SLICED ? size : sprite->size() / sprite->pixelsPerUnit();
    // Places the pivot at the local origin: 200x100 pixels at 100 per unit with a centred pivot
    // gives {-1, -0.5, 2, 1}.
    return {-piv.x * s.x, -piv.y * s.y, s.x, s.y};
}

void SpriteRenderer::Draw(const RenderView& view) {
    // Preparing, a sprite faded out now is prepared for when it shows.
    if (!sprite || (color.a <= 0 && !ArtCache::warming())) return;
    Affine2D m = view.worldToPixel * transform()->localToWorld();
    Rect r = localBounds();
    Vec2 c[4] = {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y}),
                 m.Apply({r.x, r.y})};
    if (!view.Overlaps(c)) return;
    // Output pixels per sprite pixel along each local axis.
    float ppu = sprite->pixelsPerUnit();
    float scaleX = m.ApplyVector({1, 0}).Length() / ppu, scaleY = m.ApplyVector({0, 1}).Length() / ppu;
    // Both axes share the larger scale, since the rectangle's proportions are independent of the
    // source's.
    if (drawMode == DrawMode::SLICED) scaleX = scaleY = std::max(scaleX, scaleY);
    SDL_Texture* tex = nullptr;
    Rect uv;
    if (!sprite->Resolve(scaleX, scaleY, tex, uv)) return;
    SDL_Color col = SpriteBatch::ToSdl(color);
    if (drawMode == DrawMode::SLICED && sprite->hasBorder()) {
        const float* b = sprite->border();
        float local[4], ub[4];
        Vec2 ss = sprite->size();
        for (int i = 0; i < 4; ++i) {
            local[i] = b[i] / ppu;
            // Even entries are left and right, so they divide by the width; odd ones divide by the
            // height.
            ub[i] = b[i] / (i % 2 == 0 ? ss.x : ss.y);
        }
        NineSlice::Draw(tex, r, local, ub, uv, m, col, flipX);
        return;
    }
    // A negative width swaps the left and right u: x 0.25 with width 0.5 becomes 0.75 with width
    // -0.5.
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    Graphics::batch().DrawQuad(tex, c, uv, col);
}

}  // namespace engine
