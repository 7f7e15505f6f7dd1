/*
 * Gives rendering tests an SDL renderer that draws into memory, so that results can be read back
 * pixel by pixel without a window. OpenScreen creates the surface and its renderer and hands the
 * renderer to Graphics; engine drawing then collects in a batch, which Pixel flushes before it
 * reads. The fixture owns both pointers, and Clear and Pixel need an open screen.
 */
#pragma once
#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "tests/support/EngineFixture.h"

// A software renderer on a surface of a chosen size, as headless runs draw.
class HeadlessGraphics : public testing_support::EngineFixture {
  protected:
    void OpenScreen(int w, int h) {
        // Frees what an earlier call opened, so a test can open a screen more than once.
        CloseScreen();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        engine::Graphics::SetRenderer(renderer);
        engine::Screen::SetSize(w, h, 1);
        Clear();
    }
    void CloseScreen() {
        // SDL frees a renderer's textures along with it, so the cache is emptied while they still
        // exist.
        engine::ArtCache::Clear();
        if (renderer) {
            engine::Graphics::SetRenderer(nullptr);
            SDL_DestroyRenderer(renderer);
        }
        // The software renderer draws into this surface, so it goes last.
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    void Clear(SDL_Color c = {0, 0, 0, 255}) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
    void TearDown() override {
        engine::Runtime::Reset();
        CloseScreen();
        engine::Screen::SetSize(1080, 1920, 1);
        EngineFixture::TearDown();
    }
    // Pixel at SDL coordinates (y down).
    SDL_Color Pixel(int x, int y) {
        engine::Graphics::batch().Flush();
        Uint32 v = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &v, 4);
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                static_cast<Uint8>(v >> 24)};
    }
    // Compares red, green and blue within the tolerance; alpha is ignored.
    static bool Near(SDL_Color a, SDL_Color b, int tol = 3) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const SDL_Color& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
