/*
 * Holds the shared renderer, its sprite batch, the frame count and the renderer epoch in one
 * static created on first use.
 */
#include "engine/render/Graphics.h"

#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {
struct State {
    SDL_Renderer* renderer = nullptr;
    uint64_t frame = 0;
    uint64_t epoch = 1;
    SpriteBatch batch;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// Queued vertices are dropped undrawn, as they refer to the old renderer's textures. The epoch
// rises even if the same renderer is set again.
void Graphics::SetRenderer(SDL_Renderer* renderer) {
    S().batch.Reset();
    S().renderer = renderer;
    ++S().epoch;
}
uint64_t Graphics::rendererEpoch() { return S().epoch; }
SDL_Renderer* Graphics::renderer() { return S().renderer; }
SpriteBatch& Graphics::batch() { return S().batch; }
uint64_t Graphics::frame() { return S().frame; }
void Graphics::BeginFrame() {
    ++S().frame;
    S().batch.ResetStats();
}

}  // namespace engine
