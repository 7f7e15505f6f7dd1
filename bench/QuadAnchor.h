// The anchor of the software frame: one real frame's submissions recorded at the SDL boundary (through
// RasterStub's hooks) as quads, each with its texture, source and destination rectangle, colour and alpha
// mod, blend mode and clip, then drawn by a plain SDL program: the same clears and fills, the same number
// of quads from the same textures at the same destinations, but 1:1 (a source as large as the destination,
// from the quad's source corner), on the same software renderer. What the frame costs over this is what
// stretching art and the engine add. Replay right after the capture: a texture may die in a later frame.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/RasterStub.h"

namespace QuadAnchor {

struct Op {
    enum Kind { QUAD, FILL, CLEAR, TRIANGLES } kind = QUAD;
    SDL_Texture* texture = nullptr;
    SDL_Rect dst{}, src{};  // src: the quad's source rectangle as the frame samples it
    int textureW = 0, textureH = 0;
    SDL_Color color{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;  // TRIANGLES: what is not a quad is replayed as it came
    std::vector<int> indices;
};

struct Capture {
    std::vector<Op> ops;
    double quadPixels = 0, stretchedPixels = 0;  // textured quads' destination pixels on the target
    double anchorPixels = 0;                     // the same quads' visible pixels drawn 1:1
    int quads = 0, stretchedQuads = 0;
};

inline SDL_Renderer* renderer = nullptr;
inline int width = 0, height = 0;
inline Capture* recording = nullptr;

inline void Clip(Op& op) {
    op.clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &op.clip);
}

// The visible pixels of a destination: inside the target and the clip.
inline double Visible(const Op& op) {
    SDL_Rect area{0, 0, width, height}, out{};
    if (op.clipped && !SDL_IntersectRect(&area, &op.clip, &area)) return 0;
    return SDL_IntersectRect(&area, &op.dst, &out) ? static_cast<double>(out.w) * out.h : 0;
}

// 1:1 from the quad's source corner, kept inside the texture.
inline void OneToOne(const Op& op, SDL_Rect& src, SDL_Rect& dst) {
    src = {std::clamp(op.src.x, 0, op.textureW), std::clamp(op.src.y, 0, op.textureH), 0, 0};
    src.w = std::min(op.dst.w, op.textureW - src.x);
    src.h = std::min(op.dst.h, op.textureH - src.y);
    dst = {op.dst.x, op.dst.y, src.w, src.h};
}

inline void AddQuad(SDL_Texture* t, const SDL_Vertex* v) {
    Op op;
    op.texture = t;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    float u0 = v[0].tex_coord.x, u1 = u0, w0 = v[0].tex_coord.y, w1 = w0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
        w0 = std::min(w0, v[i].tex_coord.y), w1 = std::max(w1, v[i].tex_coord.y);
    }
    auto px = [](float f) { return static_cast<int>(std::lround(f)); };
    op.dst = {px(x0), px(y0), px(x1) - px(x0), px(y1) - px(y0)};
    op.color = v[0].color;
    Clip(op);
    if (t) {
        SDL_QueryTexture(t, nullptr, nullptr, &op.textureW, &op.textureH);
        const int tw = op.textureW, th = op.textureH;
        SDL_GetTextureBlendMode(t, &op.blend);
        const float sw = (u1 - u0) * static_cast<float>(tw), sh = (w1 - w0) * static_cast<float>(th);
        op.src = {px(u0 * static_cast<float>(tw)), px(w0 * static_cast<float>(th)), px(sw), px(sh)};
        const double pixels = Visible(op);
        const bool stretched = std::fabs(x1 - x0 - sw) > 1.0f || std::fabs(y1 - y0 - sh) > 1.0f;
        recording->quads += 1;
        recording->quadPixels += pixels;
        recording->stretchedQuads += stretched;
        recording->stretchedPixels += stretched ? pixels : 0;
        Op drawn = op;
        OneToOne(op, drawn.src, drawn.dst);
        recording->anchorPixels += Visible(drawn);
    } else {
        op.kind = Op::FILL;
        SDL_GetRenderDrawBlendMode(renderer, &op.blend);
    }
    recording->ops.push_back(std::move(op));
}

inline void OnGeometry(SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (!recording) return;
    int i = 0;
    // The batch's quads: corners a b c d as the triangles a b c and a c d.
    for (; i + 6 <= ni; i += 6) {
        const int* q = idx + i;
        const bool quad = q[3] == q[0] && q[4] == q[2] && std::max({q[0], q[1], q[2], q[5]}) < nv;
        if (!quad) break;
        const SDL_Vertex corners[4] = {v[q[0]], v[q[1]], v[q[2]], v[q[5]]};
        AddQuad(t, corners);
    }
    if (i >= ni) return;
    Op op;
    op.kind = Op::TRIANGLES;
    op.texture = t;
    op.vertices.assign(v, v + nv);
    op.indices.assign(idx + i, idx + ni);
    Clip(op);
    recording->ops.push_back(std::move(op));
}

inline void OnFill(SDL_Renderer* r, const SDL_Rect* rect) {
    if (!recording) return;
    Op op;
    op.kind = rect ? Op::FILL : Op::CLEAR;
    SDL_GetRenderDrawColor(r, &op.color.r, &op.color.g, &op.color.b, &op.color.a);
    SDL_GetRenderDrawBlendMode(r, &op.blend);
    if (rect) op.dst = *rect;
    Clip(op);
    recording->ops.push_back(op);
}

inline void Begin(Capture& into, SDL_Renderer* r, int w, int h) {
    into = Capture{};
    renderer = r;
    width = w;
    height = h;
    recording = &into;
    RasterStub::onGeometry = OnGeometry;
    RasterStub::onFill = OnFill;
}

inline void End() {
    RasterStub::onGeometry = nullptr;
    RasterStub::onFill = nullptr;
    recording = nullptr;
}

// The plain SDL program's frame.
inline void Draw(const Capture& c) {
    SDL_Renderer* r = renderer;
    // The frame after this one finds the renderer as the engine left it.
    SDL_Color was{};
    SDL_BlendMode wasBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(r, &was.r, &was.g, &was.b, &was.a);
    SDL_GetRenderDrawBlendMode(r, &wasBlend);
    const bool wasClipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    SDL_Rect wasClip{};
    SDL_RenderGetClipRect(r, &wasClip);
    bool clipped = false;
    SDL_Rect clip{};
    SDL_RenderSetClipRect(r, nullptr);
    for (const Op& op : c.ops) {
        if (op.clipped != clipped || (op.clipped && !SDL_RectEquals(&op.clip, &clip))) {
            SDL_RenderSetClipRect(r, op.clipped ? &op.clip : nullptr);
            clipped = op.clipped;
            clip = op.clip;
        }
        if (op.kind == Op::CLEAR || op.kind == Op::FILL) {
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_SetRenderDrawBlendMode(r, op.blend);
            if (op.kind == Op::CLEAR)
                SDL_RenderClear(r);
            else
                SDL_RenderFillRect(r, &op.dst);
            continue;
        }
        if (op.kind == Op::TRIANGLES) {
            SDL_RenderGeometry(r, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                               op.indices.data(), static_cast<int>(op.indices.size()));
            continue;
        }
        SDL_Rect src{}, dst{};
        OneToOne(op, src, dst);
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        SDL_SetTextureBlendMode(op.texture, op.blend);
        SDL_RenderCopy(r, op.texture, &src, &dst);
        SDL_SetTextureColorMod(op.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(op.texture, 255);
    }
    SDL_RenderFlush(r);
    SDL_RenderSetClipRect(r, wasClipped ? &wasClip : nullptr);
    SDL_SetRenderDrawColor(r, was.r, was.g, was.b, was.a);
    SDL_SetRenderDrawBlendMode(r, wasBlend);
}

}  // namespace QuadAnchor
