// Skeleton update and drawing costs for a screenful of characters.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderView.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace {
// The instances share one loaded skeleton, but each has its own animation state.
std::vector<std::unique_ptr<engine::SkeletonInstance>> Crowd(int n, const char* anim) {
    auto data = engine::SkeletonData::Load("skeletons/hero");
    std::vector<std::unique_ptr<engine::SkeletonInstance>> crowd;
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<engine::SkeletonInstance>();
        s->Build(data, "skin/skin_03");
        s->state->SetAnimation(0, anim, true);
        // Spreads the crowd along the animation, so the poses differ: instance 29 starts 0.29
        // seconds in.
        s->Tick(0.01f * static_cast<float>(i));
        crowd.push_back(std::move(s));
    }
    return crowd;
}

void BM_TickFightingHeroes(benchmark::State& state) {
    auto crowd = Crowd(static_cast<int>(state.range(0)), "dragon/dragon_win_weapon04");
    for (auto _ : state)
        for (auto& s : crowd) s->Tick(1.0f / 60);
    // Counts heroes rather than loop passes, so the rates for 1 and 30 can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickFightingHeroes)->Arg(1)->Arg(30);

// Never ticks inside the loop: the poses stand still and the time is that of drawing alone.
void BM_DrawHeroes(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    engine::Graphics::SetRenderer(renderer);
    engine::Screen::SetSize(540, 960, 1);
    auto crowd = Crowd(static_cast<int>(state.range(0)), "idle_0");
    engine::Rect viewport{0, 0, 540, 960};
    for (auto _ : state) {
        int i = 0;
        for (auto& s : crowd) {
            // 60 pixels per unit, with y negated because pixel rows run downwards. Six heroes fill
            // a row from the bottom up: number 29 is in column 5 of row 4, at x 60 + 400 = 460 and
            // y 900 - 480 = 420.
            engine::Affine2D toPixel{60,
                                     0,
                                     0,
                                     -60,
                                     60.0f + static_cast<float>(i % 6) * 80,
                                     900.0f - static_cast<float>(i / 6) * 120};
            s->Draw(toPixel, engine::Color::White(), &viewport);
            ++i;
        }
        // Inside the timed loop, so the submission to SDL is part of the cost.
        engine::Graphics::batch().Flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Graphics lets go of the renderer before it is destroyed.
    engine::Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawHeroes)->Arg(30);
}  // namespace

BENCHMARK_MAIN();
