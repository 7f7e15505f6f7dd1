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
    // Null draws to the screen. Pending triangles are submitted first; the clip is cleared.
    void SetTarget(SDL_Texture* target);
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
    // Whether triangles with these pixel bounds can show: what lies wholly outside the target or the clip
    // is dropped (the software renderer would still scale it whole into a scratch surface).
    bool Visible(float x0, float y0, float x1, float y1) const {
        return !bounded || (x1 >= bounds.x && y1 >= bounds.y && x0 <= bounds.xMax() && y0 <= bounds.yMax());
    }
    void Bound(const SDL_Rect& r);
    void UseTargetBounds();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* current = nullptr;
    int calls = 0, quadCount = 0;
    // Known once a target is set through the batch; until then nothing is dropped.
    SDL_Rect target{0, 0, 0, 0};
    Rect bounds;
    bool targetKnown = false, bounded = false;
    bool discard = false;
    bool raster = true;
};

}  // namespace engine
