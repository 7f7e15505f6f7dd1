// Draws 2,000 vector sprites and 200 world texts through the engine, and the same picture through raw
// SDL_RenderGeometry calls prepared once (the engine's own submissions of one frame, recorded), on the
// headless software renderer. A pixel diff of the two pictures shows they are the same. The headline is
// our CPU: both ways with SDL's rasterizer stubbed. Also prints both with rasterizing, and every heap
// allocation (malloc and operator new, ours and the libraries') per engine frame in steady state.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/RasterStub.h"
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

// After every other header: it replaces the C library's allocation functions.
#include "bench/CountingAllocator.h"

namespace {

using namespace engine;

// kKinds counts the artworks and also the sorting orders the sprites use, 0 to 7; the texts take
// kKinds + 1 = 9. kW and kH size the surface, the screen and the pixel buffers alike, so a change
// here reaches all of them.
constexpr int kSprites = 2000, kTexts = 200, kKinds = 8, kW = 1080, kH = 1920;

struct Scene {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
};

// The benchmark functions receive only a benchmark::State, so the scene is reached through this
// one shared instance, empty until Build has filled it.
Scene& S() {
    static Scene s;
    return s;
}

// Odd kinds are ellipses in flat colour, even kinds rounded rectangles with a gradient to black.
// The colour formula is meant for kinds 0 to 7: kind 7 gives red 0.86 and green 0.2, while green
// would fall below zero from kind 10 on. At 100 pixels per unit, the 40 pixel art is 0.4 units
// wide.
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

// Runs once, before anything is drawn. A second call would replace the surface and renderer
// pointers and append another set of objects to the lists.
void Build() {
    Scene& s = S();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    Graphics::SetRenderer(s.renderer);
    Screen::SetSize(kW, kH, 1);
    // The fixed seed has to come before the first Random::Range below, so that positions repeat
    // from run to run and timings compare the same picture.
    Random::Seed(7);
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    s.camera = camGo->AddComponent<Camera>();
    // The size is half the view's height: 1920 / (2 * 9.6) = 100. The half width is then 5.4, and
    // the position ranges below keep sprite centres inside both limits.
    s.camera->orthographicSize = 9.6f;  // 100 pixels per unit
    std::shared_ptr<Sprite> kinds[kKinds];
    for (int k = 0; k < kKinds; ++k) kinds[k] = Art(k);
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({Random::Range(-5.2f, 5.2f), Random::Range(-9.4f, 9.4f), 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Artwork and sorting order come from the same remainder, so the 250 sprites of one order
        // all share one artwork. Giving them unrelated values would mix artworks within an order
        // and change the work being measured.
        sr->sprite = kinds[i % kKinds];
        sr->sortingOrder = i % kKinds;
        s.sprites.push_back(sr);
    }
    for (int i = 0; i < kTexts; ++i) {
        GameObject* go = GameObject::Create("Text");
        go->transform()->SetPosition({Random::Range(-4.8f, 4.8f), Random::Range(-9.0f, 9.0f), 0});
        auto* t = go->AddComponent<TextMesh>();
        // Gives 200 different strings, from 100 to 1493, so no text can reuse another's whole
        // string.
        t->text = std::to_string(100 + i * 7);
        t->fontSize = 3;
        t->outlineWidth = 0.1f;
        t->sortingOrder = kKinds + 1;
        s.texts.push_back(t);
    }
}

// The final flush sends out what the batch still holds; without it the end of the frame could be
// absent from a recording or a pixel read. Nothing is presented, as the picture is read straight
// from the renderer.
void EngineFrame() {
    Graphics::BeginFrame();
    WorldRenderer::RenderCameras();
    Graphics::batch().Flush();
}

// One frame of the engine's own submissions, recorded at the SDL boundary: the picture drawn the
// cheapest way, with vertex and index arrays ready and no engine at all.
struct RawOp {
    // Borrowed from the engine, not owned: a recorded list can be submitted only while the
    // engine's textures exist.
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool fill = false;  // a coloured rectangle (a camera's background) instead of triangles
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect rect{};
};
// Null except while CaptureRaw runs; the two hooks below do nothing when it is null.
std::vector<RawOp>* recording = nullptr;

// Copies both arrays, so the recorded operation no longer depends on the caller's buffers once the
// call returns.
void RecordGeometry(SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (!recording) return;
    RawOp op;
    op.texture = t;
    op.vertices.assign(v, v + nv);
    op.indices.assign(idx, idx + ni);
    recording->push_back(std::move(op));
}

void RecordFill(SDL_Renderer* r, const SDL_Rect* rect) {
    if (!recording) return;
    RawOp op;
    op.fill = true;
    // A fill call carries no colour or blend mode of its own, so both are read from the renderer
    // now, before a later call changes them.
    SDL_GetRenderDrawColor(r, &op.color.r, &op.color.g, &op.color.b, &op.color.a);
    SDL_GetRenderDrawBlendMode(r, &op.blend);
    SDL_Rect all{0, 0, kW, kH};
    // SDL takes a null rectangle as the whole target; it is stored as explicit bounds so that
    // RawSubmit can pass every fill the same way.
    op.rect = rect ? *rect : all;
    recording->push_back(op);
}

std::vector<RawOp> CaptureRaw() {
    std::vector<RawOp> raw;
    // The list is a local variable, so this pointer and both hooks must be cleared again before
    // returning. That also keeps RawSubmit's own calls from being recorded.
    recording = &raw;
    RasterStub::onGeometry = RecordGeometry;
    RasterStub::onFill = RecordFill;
    EngineFrame();
    RasterStub::onGeometry = nullptr;
    RasterStub::onFill = nullptr;
    recording = nullptr;
    return raw;
}

void RawSubmit(const std::vector<RawOp>& raw) {
    SDL_Renderer* r = S().renderer;
    // Recorded order is kept, because blended shapes that overlap depend on it.
    for (const RawOp& op : raw) {
        if (op.fill) {
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_SetRenderDrawBlendMode(r, op.blend);
            SDL_RenderFillRect(r, &op.rect);
            // SDL draws untextured geometry with the renderer's current blend mode, so a fill's
            // mode must not carry over to the triangles after it.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            continue;
        }
        SDL_RenderGeometry(r, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                           op.indices.data(), static_cast<int>(op.indices.size()));
    }
}

std::vector<uint32_t> Picture() {
    std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
    // The last argument is the row length in bytes: 1080 pixels of 4 bytes, 4320. The format must
    // stay a 32-bit one to fit the uint32_t buffer.
    SDL_RenderReadPixels(S().renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4);
    return px;
}

// Pixels that differ between the engine's picture and the raw calls' picture.
long PixelDiff() {
    SDL_SetRenderDrawColor(S().renderer, 0, 0, 0, 255);
    SDL_RenderClear(S().renderer);
    EngineFrame();
    const auto engine = Picture();
    // A different clear colour from the first pass: a pixel that neither way paints is black in
    // one picture and magenta in the other, and so counts as differing.
    SDL_SetRenderDrawColor(S().renderer, 255, 0, 255, 255);
    SDL_RenderClear(S().renderer);
    RawSubmit(CaptureRaw());
    const auto raw = Picture();
    long differ = 0;
    // Each comparison adds 0 or 1. Pixels are compared whole, so a difference of one step in one
    // channel counts as much as a different colour.
    for (size_t i = 0; i < engine.size(); ++i) differ += engine[i] != raw[i];
    return differ;
}

// SDL's rasterizer off: every call still goes through SDL, which clips all of it away.
void StubRaster(bool on) {
    RasterStub::clipAll = on;
    SDL_RenderSetClipRect(S().renderer, nullptr);
}

struct Times {
    // Zero means not measured. When a filter leaves a benchmark out, main sees the zero and skips
    // the ratio instead of dividing by it.
    double engine = 0, raw = 0, engineStubbed = 0, rawStubbed = 0;
};
Times times;  // in the benchmarks' unit
// Stays at -1 when the matching variant of BM_EngineFrame has not run.
long allocsPerFrame = -1, allocsStubbed = -1;

void BM_EngineFrame(benchmark::State& state) {
    StubRaster(state.range(0) != 0);
    for (int i = 0; i < 3; ++i) EngineFrame();  // rasters and text textures made
    // One frame is counted apart, ahead of the timed loop, so the benchmark library's own
    // allocations stay out of the figure. The library may call this function several times; the
    // last call's count stands.
    long before = allocations.load();
    EngineFrame();
    (state.range(0) ? allocsStubbed : allocsPerFrame) = allocations.load() - before;
    for (auto _ : state) EngineFrame();
    // Restores drawing, since the clip flag and the renderer are shared with whichever benchmark
    // runs next.
    StubRaster(false);
    state.counters["quads"] = Graphics::batch().quads();
    state.counters["drawCalls"] = Graphics::batch().drawCalls();
    state.counters["allocsPerFrame"] = static_cast<double>(state.range(0) ? allocsStubbed : allocsPerFrame);
}

void BM_RawGeometry(benchmark::State& state) {
    // Recorded before the rasterizer is stubbed and before timing starts, so the loop holds only
    // the submission of ready arrays.
    const std::vector<RawOp> raw = CaptureRaw();
    StubRaster(state.range(0) != 0);
    for (auto _ : state) RawSubmit(raw);
    StubRaster(false);
    state.counters["drawCalls"] = static_cast<double>(raw.size());
}

// Picks the four times out of the finished runs for main's summary, then hands the runs on for the
// usual console table. If a benchmark is reported more than once, the last report wins.
class Collect : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const double ms = r.GetAdjustedRealTime();
            const std::string& name = r.benchmark_name();
            // The argument is part of the name, as in BM_EngineFrame/1. This is a plain substring
            // search, so a new argument such as 10 would match too.
            const bool stubbed = name.find("/1") != std::string::npos;
            if (name.find("Engine") != std::string::npos) (stubbed ? times.engineStubbed : times.engine) = ms;
            if (name.find("Raw") != std::string::npos) (stubbed ? times.rawStubbed : times.raw) = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Argument 1: SDL's rasterizer stubbed.
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Build();
    // Warm-up, so that textures made on first use exist before the pictures are compared.
    for (int i = 0; i < 3; ++i) EngineFrame();
    const long differ = PixelDiff();
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("pixel diff engine vs raw calls: %ld of %d pixels differ\n", differ, kW * kH);
    if (times.engineStubbed > 0 && times.rawStubbed > 0)
        std::printf(
            "our CPU (rasterizer stubbed): engine %.3f ms  raw SDL_RenderGeometry %.3f ms  ratio %.2fx\n",
            times.engineStubbed, times.rawStubbed, times.engineStubbed / times.rawStubbed);
    if (times.engine > 0 && times.raw > 0)
        std::printf("with SDL's software rasterizer: engine %.3f ms  raw %.3f ms  ratio %.2fx\n",
                    times.engine, times.raw, times.engine / times.raw);
    std::printf(
        "allocations per engine frame (malloc and new, all libraries): %ld with SDL's rasterizer stubbed, "
        "%ld with it drawing\n",
        allocsStubbed, allocsPerFrame);
    if (times.engineStubbed > 0 && times.rawStubbed > 0)
        std::printf("FIGURES render_ratio_stubbed=%.2f render_pixel_diff=%ld render_allocs_stubbed=%ld\n",
                    times.engineStubbed / times.rawStubbed, differ, allocsStubbed);
    // Teardown goes from user to owner: objects, cached art, the engine's renderer pointer, the
    // renderer, and last the surface it draws into. SDL frees a renderer's textures along with it,
    // so the cache has to go first.
    Runtime::Reset();
    ArtCache::Clear();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(S().renderer);
    SDL_FreeSurface(S().surface);
    return 0;
}
