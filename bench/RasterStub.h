// Included by one source of a benchmark binary: the binary's own definitions of SDL's drawing entry
// points take the place of the library's, so a benchmark can measure our CPU with SDL's rasterizer
// switched off (RasterStub::on) and the full frame with it on. The engine calls SDL as always.
#pragma once
#include <SDL.h>
#include <dlfcn.h>

namespace RasterStub {
inline bool on = false;

template <class Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace RasterStub

extern "C" {
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    using Fn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderGeometry");
    return RasterStub::on ? 0 : real(r, t, v, nv, idx, ni);
}
int SDL_RenderClear(SDL_Renderer* r) {
    using Fn = int (*)(SDL_Renderer*);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderClear");
    return RasterStub::on ? 0 : real(r);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    using Fn = int (*)(SDL_Renderer*, const SDL_Rect*);
    static Fn real = RasterStub::Real<Fn>("SDL_RenderFillRect");
    return RasterStub::on ? 0 : real(r, rect);
}
}
