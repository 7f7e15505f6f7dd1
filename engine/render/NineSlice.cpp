#include "engine/render/NineSlice.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {
// An upright panel's slice edges land on whole pixels: the software renderer draws each upright quad as
// its own rounded rectangle, so fractional shared edges would open one-pixel seams there and not on a GPU.
void SnapGrid(Vec2 p[4][4], const Affine2D& m) {
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) return;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) p[j][i] = {std::round(p[j][i].x), std::round(p[j][i].y)};
}
// Borders of half the picture each leave a middle of no texels; a quad sampling one point is drawn in
// its vertex colour by the software renderer, so the middle spans one texel instead.
void WidenEmptyMiddle(SDL_Texture* texture, float us[4], float vs[4]) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
    const float du = 0.5f / static_cast<float>(w), dv = 0.5f / static_cast<float>(h);
    if (std::fabs(us[2] - us[1]) < du) us[1] -= du, us[2] += du;
    if (std::fabs(vs[2] - vs[1]) < dv) vs[1] -= dv, vs[2] += dv;
}
}  // namespace

void NineSlice::Draw(SDL_Texture* texture, const Rect& r, const float b[4], const float ub[4], const Rect& uv,
                     const Affine2D& m, SDL_Color color, bool flipX) {
    // Borders shrink together when the rectangle is smaller than them.
    float sx = std::min(1.0f, r.width / std::max(b[0] + b[2], 1e-6f));
    float sy = std::min(1.0f, r.height / std::max(b[1] + b[3], 1e-6f));
    const float xs[4] = {r.x, r.x + b[0] * sx, r.xMax() - b[2] * sx, r.xMax()};
    const float ys[4] = {r.yMax(), r.yMax() - b[3] * sy, r.y + b[1] * sy, r.y};  // top to bottom
    float us[4] = {uv.x, uv.x + ub[0] * uv.width, uv.xMax() - ub[2] * uv.width, uv.xMax()};
    if (flipX) std::swap(us[0], us[3]), std::swap(us[1], us[2]);
    float vs[4] = {uv.y, uv.y + ub[3] * uv.height, uv.yMax() - ub[1] * uv.height, uv.yMax()};
    WidenEmptyMiddle(texture, us, vs);
    Vec2 p[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) p[j][i] = m.Apply({xs[i], ys[j]});
    SnapGrid(p, m);
    SpriteBatch& batch = Graphics::batch();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j] - ys[j + 1] <= 0) continue;
            Vec2 c[4] = {p[j][i], p[j][i + 1], p[j + 1][i + 1], p[j + 1][i]};
            batch.DrawQuad(texture, c, Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

}  // namespace engine
