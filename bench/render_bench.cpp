// Draws 2,000 vector sprites and 200 world texts through the engine, and the same quads through raw
// SDL_RenderGeometry, on the headless software renderer. Prints both times, their ratio and the
// allocations made per engine frame in steady state.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderer.h"

#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kSprites = 2000, kTexts = 200, kKinds = 8, kW = 1080, kH = 1920;

struct Scene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
};

Scene& S() {
    static Scene s;
    return s;
}

std::shared_ptr<Sprite> Art(int kind) {
    auto art = std::make_shared<VectorArt>();
    art->size = {40, 40};
    art->pixelsPerUnit = 100;
    Color c(0.3f + 0.08f * kind, 0.9f - 0.1f * kind, 0.5f, 1);
    if (kind % 2)
        art->AddEllipse({2, 2, 36, 36}, Paint::Solid(c), Paint::Solid(Color::White()), 2);
    else
        art->AddRoundedRect({2, 2, 36, 36}, 8, Paint::Linear({0, 0}, {0, 40}, {{0, c}, {1, Color::Black()}}));
    return Sprite::FromArt(art);
}

void Build() {
    Scene& s = S();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    Graphics::SetRenderer(s.renderer);
    Screen::SetSize(kW, kH, 1);
    Random::Seed(7);
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    s.camera = camGo->AddComponent<Camera>();
    s.camera->orthographicSize = 9.6f;  // 100 pixels per unit
    std::shared_ptr<Sprite> kinds[kKinds];
    for (int k = 0; k < kKinds; ++k) kinds[k] = Art(k);
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({Random::Range(-5.2f, 5.2f), Random::Range(-9.4f, 9.4f), 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = kinds[i % kKinds];
        sr->sortingOrder = i % kKinds;
        s.sprites.push_back(sr);
    }
    for (int i = 0; i < kTexts; ++i) {
        GameObject* go = GameObject::Create("Text");
        go->transform()->SetPosition({Random::Range(-4.8f, 4.8f), Random::Range(-9.0f, 9.0f), 0});
        auto* t = go->AddComponent<TextMesh>();
        t->text = std::to_string(100 + i * 7);
        t->fontSize = 3;
        t->outlineWidth = 0.1f;
        t->sortingOrder = kKinds + 1;
        s.texts.push_back(t);
    }
}

void EngineFrame() {
    Graphics::BeginFrame();
    WorldRenderer::RenderCameras();
    Graphics::batch().Flush();
}

// The same quads, textures and colours, gathered once and submitted with one call per texture run.
struct RawFrame {
    std::vector<std::pair<SDL_Texture*, std::vector<SDL_Vertex>>> runs;
    std::vector<int> indices;
};

RawFrame CaptureRaw() {
    RawFrame raw;
    RenderView view = S().camera->BuildView();
    SDL_Texture* last = nullptr;
    auto push = [&](SDL_Texture* tex, const Vec2 c[4], Rect uv, SDL_Color col) {
        if (raw.runs.empty() || tex != last) raw.runs.push_back({tex, {}}), last = tex;
        auto& v = raw.runs.back().second;
        v.push_back({{c[0].x, c[0].y}, col, {uv.x, uv.y}});
        v.push_back({{c[1].x, c[1].y}, col, {uv.xMax(), uv.y}});
        v.push_back({{c[2].x, c[2].y}, col, {uv.xMax(), uv.yMax()}});
        v.push_back({{c[3].x, c[3].y}, col, {uv.x, uv.yMax()}});
    };
    for (int k = 0; k < kKinds; ++k) {
        for (SpriteRenderer* sr : S().sprites) {
            if (sr->sortingOrder != k) continue;
            Affine2D m = view.worldToPixel * sr->transform()->localToWorld();
            Rect r = sr->localBounds();
            Vec2 c[4] = {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y}),
                         m.Apply({r.x, r.y})};
            SDL_Texture* tex = nullptr;
            Rect uv;
            sr->sprite->Resolve(1, 1, tex, uv);
            push(tex, c, uv, {255, 255, 255, 255});
        }
    }
    // Texts: an outline quad and a fill quad each, at the size the engine drew them.
    for (TextMesh* t : S().texts) {
        const TextBlock& b = t->textBlock();
        if (b.empty()) continue;
        Vec2 size = t->renderedSize() * view.pixelsPerUnit;
        Vec2 p = view.worldToPixel.Apply(t->transform()->position().xy());
        Vec2 c[4] = {{p.x - size.x / 2, p.y - size.y / 2},
                     {p.x + size.x / 2, p.y - size.y / 2},
                     {p.x + size.x / 2, p.y + size.y / 2},
                     {p.x - size.x / 2, p.y + size.y / 2}};
        push(b.outline()->sdl(), c, {0, 0, 1, 1}, {0, 0, 0, 255});
        push(b.fill()->sdl(), c, {0, 0, 1, 1}, {255, 255, 255, 255});
    }
    size_t most = 0;
    for (auto& r : raw.runs) most = std::max(most, r.second.size());
    for (size_t q = 0; q < most / 4; ++q)
        for (int i : {0, 1, 2, 0, 2, 3}) raw.indices.push_back(static_cast<int>(q * 4) + i);
    return raw;
}

void RawSubmit(const RawFrame& raw) {
    SDL_Renderer* r = S().renderer;
    SDL_SetRenderDrawColor(r, 20, 26, 51, 255);
    SDL_RenderClear(r);
    for (const auto& run : raw.runs)
        SDL_RenderGeometry(r, run.first, run.second.data(), static_cast<int>(run.second.size()),
                           raw.indices.data(), static_cast<int>(run.second.size() / 4 * 6));
}

double engineMs = 0, rawMs = 0;  // in the benchmarks' unit
long allocsPerFrame = -1;

void BM_EngineFrame(benchmark::State& state) {
    for (int i = 0; i < 3; ++i) EngineFrame();  // rasters and text textures made
    long before = allocations.load();
    EngineFrame();
    allocsPerFrame = allocations.load() - before;
    for (auto _ : state) EngineFrame();
    state.counters["quads"] = Graphics::batch().quads();
    state.counters["drawCalls"] = Graphics::batch().drawCalls();
    state.counters["allocsPerFrame"] = static_cast<double>(allocsPerFrame);
}

void BM_RawGeometry(benchmark::State& state) {
    RawFrame raw = CaptureRaw();
    for (auto _ : state) RawSubmit(raw);
    size_t quads = 0;
    for (auto& r : raw.runs) quads += r.second.size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["drawCalls"] = static_cast<double>(raw.runs.size());
}

class Collect : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            double ms = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("Engine") != std::string::npos) engineMs = ms;
            if (r.benchmark_name().find("Raw") != std::string::npos) rawMs = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeometry)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Build();
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (engineMs > 0 && rawMs > 0)
        std::printf(
            "engine %.3f ms  raw SDL_RenderGeometry %.3f ms  ratio %.2fx  allocations per engine frame %ld\n",
            engineMs, rawMs, engineMs / rawMs, allocsPerFrame);
    Runtime::Reset();
    ArtCache::Clear();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(S().renderer);
    SDL_FreeSurface(S().surface);
    return 0;
}
