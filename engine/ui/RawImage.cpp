/*
 * Draws a texture through a scrolling or tiling UV rectangle. DrawUI cuts that rectangle at whole
 * repeats and sends one quad per piece, so tiling does not depend on the renderer wrapping
 * coordinates.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::DrawUI(const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    Color col = DrawColor(ctx.alpha);
    // An empty UV rectangle would make the steps below zero, and they are divisors.
    if (!rt || col.a <= 0 || uvRect.width == 0 || uvRect.height == 0) return;
    Affine2D m = ctx.worldToPixel * transform()->localToWorld();
    Rect r = rt->rect();
    SDL_Color c = SpriteBatch::ToSdl(col);
    SDL_Texture* tex = texture ? texture->sdl() : nullptr;
    // Split the UV rectangle at whole texture repeats so each piece maps inside 0..1.
    float u0 = uvRect.x, u1 = uvRect.xMax(), v0 = uvRect.y, v1 = uvRect.yMax();
    float uStep = (u1 - u0) / r.width, vStep = (v1 - v0) / r.height;
    int pieces = 0;
    // U from 0.5 to 1.5 splits at 1 into two pieces, each half the width. The small epsilon stops
    // rounding just below a whole number from producing a sliver, and the shared counter caps the
    // quads at 64.
    for (float ua = u0; ua < u1 - 1e-6f && pieces < 64; ++pieces) {
        float ub = std::min(u1, std::floor(ua + 1e-6f) + 1);
        for (float va = v0; va < v1 - 1e-6f && pieces < 64; ++pieces) {
            float vb = std::min(v1, std::floor(va + 1e-6f) + 1);
            float fu = std::floor(ua + 1e-6f), fv = std::floor(va + 1e-6f);
            Rect local{r.x + (ua - u0) / uStep, r.y + (va - v0) / vStep, (ub - ua) / uStep,
                       (vb - va) / vStep};
            Vec2 corners[4] = {m.Apply({local.x, local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
                               m.Apply({local.xMax(), local.y}), m.Apply({local.x, local.y})};
            // Removes the whole repeats and flips v, which runs up in uvRect but down in the
            // texture.
            Rect uv{ua - fu, 1 - (vb - fv), ub - ua, vb - va};
            Graphics::batch().DrawQuad(tex, corners, uv, c);
            va = vb;
        }
        ua = ub;
    }
}

}  // namespace engine
