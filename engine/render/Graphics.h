#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace engine {

class SpriteBatch;

// The renderer every drawing module shares, and the frame counter the caches age by.
class Graphics {
  public:
    static void SetRenderer(SDL_Renderer* renderer);
    static SDL_Renderer* renderer();
    static SpriteBatch& batch();
    // Changes whenever the renderer does; textures of an older renderer are already gone with it.
    static uint64_t rendererEpoch();
    static uint64_t frame();
    // Called once per rendered frame before drawing.
    static void BeginFrame();
};

}  // namespace engine
