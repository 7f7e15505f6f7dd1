// Included by one source of a benchmark binary: the binary's own definitions of SDL's drawing entry
// points take the place of the library's, so a benchmark can measure our CPU with SDL's drawing
// switched off (RasterStub::on: the calls return at once), with only its rasterizer off (clipAll), and
// the full frame. The engine calls SDL as always.
#pragma once
#include <SDL.h>
#include <dlfcn.h>

namespace RasterStub {
inline bool on = false;
// Every clip rectangle becomes one pixel: SDL does all its work per call but fills (almost) nothing.
inline bool clipAll = false;
// Called with every submission, stubbed or not (a benchmark may record a frame).
inline void (*onGeometry)(SDL_Texture*, const SDL_Vertex*, int, const int*, int) = nullptr;
inline void (*onFill)(SDL_Renderer*, const SDL_Rect*) = nullptr;

template <class Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace RasterStub

extern "C" {
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderGeometry");
    if (RasterStub::onGeometry) RasterStub::onGeometry(t, v, nv, idx, ni);
    return RasterStub::on ? 0 : real(r, t, v, nv, idx, ni);
}
int SDL_RenderClear(SDL_Renderer* r) {
    using Fn = int (*)(SDL_Renderer*);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderClear");
    if (RasterStub::onFill) RasterStub::onFill(r, nullptr);
    return RasterStub::on ? 0 : real(r);
}
int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    using Fn = int (*)(SDL_Renderer*, const SDL_Rect*);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderSetClipRect");
    const SDL_Rect pixel{0, 0, 1, 1};
    return real(r, RasterStub::clipAll ? &pixel : rect);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    using Fn = int (*)(SDL_Renderer*, const SDL_Rect*);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderFillRect");
    if (RasterStub::onFill) RasterStub::onFill(r, rect);
    return RasterStub::on ? 0 : real(r, rect);
}
}
