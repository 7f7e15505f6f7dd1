/*
 * Draws a sprite or plain colour into the element's rectangle. DrawUI fits the rectangle, asks the
 * sprite for a texture region at the on-screen scale, then takes one of three paths: nine-slice, a
 * single quad, or a triangle fan for radial fills. Linear fills of bordered sprites shrink the
 * rectangle before slicing, while other linear fills crop rectangle and texture together.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float v) { fill = Mathf::Clamp01(v); }

void Image::SetNativeSize() {
    if (sprite && rectTransform()) rectTransform()->SetSizeDelta(sprite->size());
}

// The centre part of a texture region: fractions fx, fy of its width and height.
Rect Image::CropCentre(const Rect& uv, float fx, float fy) {
    // With fx 0.5 on a region from 0 to 1, x becomes 0.25 and the width 0.5, so equal parts are
    // cut from both sides.
    return {uv.x + uv.width * (1 - fx) * 0.5f, uv.y + uv.height * (1 - fy) * 0.5f, uv.width * fx,
            uv.height * fy};
}

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    // Zero heights would make the ratios below divide by zero, so the full rectangle is kept.
    if (!preserveAspect || !sprite || sprite->size().y <= 0 || r.height <= 0) return r;
    float want = sprite->size().x / sprite->size().y, have = r.width / r.height;
    // A square sprite in a 200x100 rectangle has want 1 and have 2, so it is drawn 100 wide and
    // moved 50 to the right.
    if (have > want) {
        float w = r.height * want;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / want;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::DrawUI(const UIDrawContext& ctx) {
    if (!rectTransform()) return;
    Color col = DrawColor(ctx.alpha);
    if (col.a <= 0 || (type == Type::FILLED && fill <= 0)) return;
    Affine2D m = ctx.worldToPixel * transform()->localToWorld();
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    SDL_Texture* tex = nullptr;
    Rect uv{0, 0, 1, 1};
    // Pixel length of one local unit along each axis, which stays right under rotation and
    // scaling.
    float pxX = m.ApplyVector({1, 0}).Length(), pxY = m.ApplyVector({0, 1}).Length();
    if (sprite) {
        Vec2 ss = sprite->size();
        // A bordered sprite filled along a line stays sliced: a progress bar keeps its round ends.
        bool linearFill = type == Type::FILLED && fillMethod != FillMethod::RADIAL_360;
        bool sliced = (type == Type::SLICED || linearFill) && sprite->hasBorder();
        // A sliced sprite is resolved at the scale of its border, since the rectangle's size says
        // nothing about how large the corners appear.
        float k = sliced ? std::max(pxX, pxY) / std::max(pixelsPerUnitMultiplier, 1e-3f) : 0;
        float sx = sliced ? k : r.width * pxX / std::max(ss.x, 1e-3f);
        float sy = sliced ? k : r.height * pxY / std::max(ss.y, 1e-3f);
        const bool cover = envelopeAspect && type == Type::SIMPLE && sx > 0 && sy > 0;
        // Covering needs the larger scale on both axes. A 100x100 sprite over 200x100 pixels has
        // sx 2 and sy 1, so s is 2 and the crop keeps the full width and the middle half of the
        // height.
        const float s = std::max(sx, sy);
        if (!sprite->Resolve(cover ? s : sx, cover ? s : sy, tex, uv)) return;
        if (cover) uv = CropCentre(uv, sx / s, sy / s);
        if (sliced) {
            const float* b = sprite->border();
            float local[4], ub[4];
            for (int i = 0; i < 4; ++i) {
                local[i] = b[i] / std::max(pixelsPerUnitMultiplier, 1e-3f);
                // The same border is needed twice: in canvas units for the geometry and as a
                // fraction of the sprite for the texture. Even entries are measured along x, odd
                // ones along y.
                ub[i] = b[i] / std::max(i % 2 == 0 ? ss.x : ss.y, 1e-3f);
            }
            // Shrinking before slicing moves the far border along with the fill edge instead of
            // cutting it off.
            if (linearFill) r = FilledPart(r);
            if (r.width <= 0 || r.height <= 0) return;
            NineSlice::Draw(tex, r, local, ub, uv, m, SpriteBatch::ToSdl(col));
            return;
        }
    }
    DrawFilled(tex, r, uv, m, SpriteBatch::ToSdl(col));
}

Rect Image::FilledPart(const Rect& full) const {
    Rect r = full;
    if (fillMethod == FillMethod::HORIZONTAL) {
        r.width *= fill;
        // Origin 1 holds the far edge still, so the fill grows from there.
        if (fillOrigin == 1) r.x = full.xMax() - r.width;
    } else {
        r.height *= fill;
        if (fillOrigin == 1) r.y = full.yMax() - r.height;
    }
    return r;
}

void Image::DrawFilled(SDL_Texture* tex, const Rect& full, const Rect& uvFull, const Affine2D& m,
                       SDL_Color c) const {
    Rect r = full, uv = uvFull;
    float f = type == Type::FILLED ? fill : 1.0f;
    if (type == Type::FILLED && fillMethod == FillMethod::RADIAL_360) {
        DrawRadial(tex, full, uvFull, m, c);
        return;
    }
    // Rectangle and texture region shrink by the same fraction, so the picture is uncovered rather
    // than squeezed.
    if (f < 1) {
        if (fillMethod == FillMethod::HORIZONTAL) {
            r.width *= f;
            uv.width *= f;
            if (fillOrigin == 1) r.x = full.xMax() - r.width, uv.x = uvFull.xMax() - uv.width;
        } else {
            r.height *= f;
            uv.height *= f;
            // uv v runs down while y runs up
            if (fillOrigin == 1)
                r.y = full.yMax() - r.height;
            else
                uv.y = uvFull.yMax() - uv.height;
        }
    }
    Vec2 corners[4] = {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y}),
                       m.Apply({r.x, r.y})};
    Graphics::batch().DrawQuad(tex, corners, uv, c);
}

void Image::DrawRadial(SDL_Texture* tex, const Rect& r, const Rect& uv, const Affine2D& m,
                       SDL_Color c) const {
    // A fan from the centre over the swept part of the rectangle's outline; angles clockwise from up.
    static const float startAngle[4] = {180, 90, 0, 270};
    // The mask keeps the index within the four start angles. The sign of sweep carries the
    // direction.
    float a0 = startAngle[fillOrigin & 3], sweep = 360 * fill * (fillClockwise ? 1 : -1);
    auto edge = [](float deg) {
        float rad = deg * Mathf::Deg2Rad;
        Vec2 d{std::sin(rad), std::cos(rad)};
        // Stretches the unit direction until its larger part reaches 1; 45 degrees lands on the
        // corner (1, 1).
        float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vec2{d.x * k, d.y * k};  // on the square [-1, 1]^2
    };
    // At most seven are used: the centre, the start, four corners and the end. That makes five
    // triangles, or 15 indices.
    SDL_Vertex v[12];
    int n = 0;
    auto put = [&](Vec2 s) {
        Vec2 local{r.x + (s.x + 1) * 0.5f * r.width, r.y + (s.y + 1) * 0.5f * r.height};
        Vec2 px = m.Apply(local);
        v[n++] = {{px.x, px.y}, c, {uv.x + (s.x + 1) * 0.5f * uv.width, uv.y + (1 - s.y) * 0.5f * uv.height}};
    };
    put({0, 0});
    put(edge(a0));
    float dir = sweep >= 0 ? 1.0f : -1.0f;
    float rels[4];
    int nr = 0;
    for (float corner = 45; corner < 360; corner += 90) {
        // Degrees from the start to this corner along the sweep; adding 720 keeps fmod's input
        // positive. From the bottom, clockwise at half fill, corners 225 and 315 give 45 and 135
        // and are kept, while the other two give 225 and 315 and fall outside 180.
        float rel = std::fmod((corner - a0) * dir + 720.0f, 360.0f);
        if (!(rel > 0 && rel < std::fabs(sweep))) continue;
        // Insertion sort by distance along the sweep. The loop meets corners by absolute angle,
        // but the fan needs them in outline order or its triangles would overlap.
        int i = nr++;
        for (; i > 0 && rels[i - 1] > rel; --i) rels[i] = rels[i - 1];
        rels[i] = rel;
    }
    for (int i = 0; i < nr; ++i) put(edge(a0 + rels[i] * dir));
    put(edge(a0 + sweep));
    int idx[30];
    int ni = 0;
    for (int i = 1; i + 1 < n; ++i) idx[ni++] = 0, idx[ni++] = i, idx[ni++] = i + 1;
    Graphics::batch().DrawTriangles(tex, v, n, idx, ni);
}

}  // namespace engine
