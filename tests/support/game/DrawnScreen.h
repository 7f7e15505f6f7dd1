#pragma once
#include <SDL.h>

#include "engine/loop/Runtime.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UIRenderer.h"

namespace testing_support {

// The phone's screen on the software renderer, every frame laid out and drawn (cameras, then canvases)
// without filling pixels: art, labels and uploads are made as a player's frames make them. Open in a
// fixture's SetUp after the engine's own set-up; Close after the fixture's TearDown.
class DrawnScreen {
  public:
    bool Open(int w = 1080, int h = 1920) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) return false;
        engine::Graphics::SetRenderer(renderer);
        engine::Screen::SetSize(w, h, 1);
        engine::Runtime::AddHook(engine::FramePhase::RENDER, [] {
            engine::SpriteBatch& batch = engine::Graphics::batch();
            batch.SetRasterize(false);
            engine::Graphics::BeginFrame();
            engine::UIRenderer::Layout();
            engine::WorldRenderer::RenderCameras();
            engine::UIRenderer::Render();
            batch.Flush();
            batch.SetRasterize(true);
        });
        return true;
    }
    void Close() {
        engine::Runtime::Reset();
        engine::ArtCache::Clear();
        engine::Graphics::SetRenderer(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        engine::Screen::SetSize(1080, 1920, 1);
    }

  private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace testing_support
