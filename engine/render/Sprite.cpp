/*
 * Wraps vector art or a texture region behind one interface of size, pivot, border and Resolve.
 * The two factories set one source each, and Resolve turns it into an SDL texture and UV rectangle
 * for drawing.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ArtCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromArt(std::shared_ptr<const VectorArt> art) {
    if (!art) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->ppu = art->pixelsPerUnit;
    s->piv = art->pivot;
    // The border is copied, like the other fields, before art is moved from below.
    for (int i = 0; i < 4; ++i) s->slices[i] = art->border[i];
    s->region = {0, 0, art->size.x, art->size.y};
    s->vector = std::move(art);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Rect pixelRect,
                                            float pixelsPerUnit, Vec2 pivot) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    // An empty or negative rectangle selects the whole texture.
    if (pixelRect.width <= 0 || pixelRect.height <= 0)
        pixelRect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->region = pixelRect;
    s->ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->piv = pivot;
    s->texture = std::move(texture);
    return s;
}

Vec2 Sprite::size() const { return {region.width, region.height}; }
float Sprite::pixelsPerUnit() const { return ppu; }
Vec2 Sprite::pivot() const { return piv; }
const float* Sprite::border() const { return slices; }
bool Sprite::hasBorder() const { return slices[0] > 0 || slices[1] > 0 || slices[2] > 0 || slices[3] > 0; }

// The outputs are written only on success, so check the result before using them. The scale
// matters for vector art alone, where it is passed to the raster cache.
bool Sprite::Resolve(float scaleX, float scaleY, SDL_Texture*& out, Rect& uv) const {
    if (vector) {
        ArtRaster r = ArtCache::Get(*vector, scaleX, scaleY);
        if (!r) return false;
        out = r.texture->sdl();
        uv = r.uv;
        return true;
    }
    if (!texture || !texture->live()) return false;
    out = texture->sdl();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Pixels become fractions: x 64 and width 32 in a texture 256 wide give 0.25 and 0.125.
    uv = {region.x / tw, region.y / th, region.width / tw, region.height / th};
    return true;
}

}  // namespace engine
