/*
 * Queues triangles in one vertex and one index buffer and hands them to SDL when the texture, clip
 * or target changes, or when a caller flushes. Both kinds of draw call first drop what cannot
 * show, then bind their texture, then append. Binding may flush and empty the buffers, so index
 * offsets are taken after it. Culling uses the clip rectangle when one is set, otherwise the
 * target's own area.
 */
#include "engine/render/SpriteBatch.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace engine {

SpriteBatch::SpriteBatch() {
    vertices.reserve(4 * 4096);
    indices.reserve(6 * 4096);
}

SDL_Color SpriteBatch::ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void SpriteBatch::Bind(SDL_Texture* texture) {
    // Queued triangles belong to the old texture, and one SDL call takes a single texture, so they
    // must go out before the switch.
    if (texture != current && !indices.empty()) Flush();
    current = texture;
}

void SpriteBatch::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv, const Color& color) {
    DrawQuad(texture, corners, uv, ToSdl(color));
}

void SpriteBatch::DrawQuad(SDL_Texture* texture, const Vec2 c[4], const Rect& uv, SDL_Color color) {
    if (color.a == 0 || discard || !raster) return;
    if (bounded) {
        const float x0 = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
        const float x1 = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
        const float y0 = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
        const float y1 = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
        if (!Visible(x0, y0, x1, y1)) return;
    }
    Bind(texture);
    int base = static_cast<int>(vertices.size());
    float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
    vertices.push_back({{c[0].x, c[0].y}, color, {u0, v0}});
    vertices.push_back({{c[1].x, c[1].y}, color, {u1, v0}});
    vertices.push_back({{c[2].x, c[2].y}, color, {u1, v1}});
    vertices.push_back({{c[3].x, c[3].y}, color, {u0, v1}});
    // Two triangles share the diagonal from corner 0 to corner 2. With one quad already queued,
    // base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int i : q) indices.push_back(base + i);
    ++quadCount;
}

void SpriteBatch::DrawTriangles(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* idx,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || discard || !raster) return;
    if (bounded) {
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int i = 1; i < vertexCount; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        if (!Visible(x0, y0, x1, y1)) return;
    }
    Bind(texture);
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), v, v + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
}

void SpriteBatch::SetTarget(SDL_Texture* targetTexture) {
    // SDL draws into whatever target is set at the time of the call, so pending triangles must
    // leave before it changes.
    Flush();
    SDL_Renderer* r = Graphics::renderer();
    if (!r) return;
    SDL_SetRenderTarget(r, targetTexture);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderGetViewport(r, &target);
    target.x = target.y = 0;  // drawing is relative to the viewport
    targetKnown = true;
    UseTargetBounds();
}

void SpriteBatch::Bound(const SDL_Rect& r) {
    bounds = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
              static_cast<float>(r.h)};
    bounded = true;
}

void SpriteBatch::UseTargetBounds() {
    if (targetKnown) {
        Bound(target);
    } else {
        bounded = false;
    }
}

void SpriteBatch::SetClip(const SDL_Rect* clip) {
    Flush();
    if (SDL_Renderer* r = Graphics::renderer()) SDL_RenderSetClipRect(r, clip);
    if (clip) {
        Bound(*clip);
    } else {
        UseTargetBounds();
    }
}

void SpriteBatch::Flush() {
    SDL_Renderer* r = Graphics::renderer();
    if (r && !indices.empty()) {
        SDL_RenderGeometry(r, current, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++calls;
    }
    // Cleared even without a renderer, so undrawable triangles do not pile up.
    vertices.clear();
    indices.clear();
}

// Drops queued triangles without drawing them. Culling stays off until a target or clip is set
// again; the discard and rasterize switches and the statistics are kept.
void SpriteBatch::Reset() {
    vertices.clear();
    indices.clear();
    current = nullptr;
    targetKnown = bounded = false;
}

}  // namespace engine
