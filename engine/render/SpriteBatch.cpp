#include "engine/render/SpriteBatch.h"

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
    if (texture != current && !indices.empty()) Flush();
    current = texture;
}

void SpriteBatch::DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv, const Color& color) {
    DrawQuad(texture, corners, uv, ToSdl(color));
}

void SpriteBatch::DrawQuad(SDL_Texture* texture, const Vec2 c[4], const Rect& uv, SDL_Color color) {
    if (color.a == 0 || discard || !raster) return;
    Bind(texture);
    int base = static_cast<int>(vertices.size());
    float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
    vertices.push_back({{c[0].x, c[0].y}, color, {u0, v0}});
    vertices.push_back({{c[1].x, c[1].y}, color, {u1, v0}});
    vertices.push_back({{c[2].x, c[2].y}, color, {u1, v1}});
    vertices.push_back({{c[3].x, c[3].y}, color, {u0, v1}});
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int i : q) indices.push_back(base + i);
    ++quadCount;
}

void SpriteBatch::DrawTriangles(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* idx,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || discard || !raster) return;
    Bind(texture);
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), v, v + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
}

void SpriteBatch::SetClip(const SDL_Rect* clip) {
    Flush();
    if (SDL_Renderer* r = Graphics::renderer()) SDL_RenderSetClipRect(r, clip);
}

void SpriteBatch::Flush() {
    SDL_Renderer* r = Graphics::renderer();
    if (r && !indices.empty()) {
        SDL_RenderGeometry(r, current, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++calls;
    }
    vertices.clear();
    indices.clear();
}

void SpriteBatch::Reset() {
    vertices.clear();
    indices.clear();
    current = nullptr;
}

}  // namespace engine
