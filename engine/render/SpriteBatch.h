#pragma once
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Collects textured triangles and submits them with one SDL_RenderGeometry per run of the same texture
// and clip. Buffers are kept between frames, so steady drawing does not allocate.
class SpriteBatch {
  public:
    SpriteBatch();
    // corners in SDL pixels (y down): top-left, top-right, bottom-right, bottom-left. uv in 0..1, v down.
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv, const Color& color);
    void DrawQuad(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv, SDL_Color color);
    void DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    // Null clears the clip. Pending triangles are submitted first.
    void SetClip(const SDL_Rect* clip);
    void Flush();
    void Reset();
    // While on, triangles are dropped: renderers run (and prepare their textures) without drawing.
    void SetDiscard(bool on) { discard = on; }
    // Off for frames that are computed but not shown: every renderer still runs, nothing is rasterized.
    void SetRasterize(bool on) { raster = on; }
    bool rasterizing() const { return raster; }

    int drawCalls() const { return calls; }
    int quads() const { return quadCount; }
    void ResetStats() { calls = quadCount = 0; }

    static SDL_Color ToSdl(const Color& c);

  private:
    void Bind(SDL_Texture* texture);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* current = nullptr;
    int calls = 0, quadCount = 0;
    bool discard = false;
    bool raster = true;
};

}  // namespace engine
