#include "engine/render/ArtCache.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/render/ArtRasterizer.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<Texture> texture;
    uint64_t lastUsed = 0;
    int sx = 0, sy = 0;
};
struct CacheState {
    std::unordered_map<uint64_t, std::vector<Entry>> byArt;
    int budget = 12;
    int made = 0;
    uint64_t frame = ~0ull;
    uint64_t epoch = 0;  // renderer the rasters were uploaded to
};
CacheState& C() {
    static CacheState c;
    return c;
}

// Rasters in steps of a sixth of an octave (12%), never smaller than drawn: a zooming camera reuses
// them and the renderer's filtering scales between.
constexpr float kStepsPerOctave = 6.0f;

int Step(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerOctave - 1e-3f));
}
float FromStep(int s) { return std::exp2(static_cast<float>(s) / kStepsPerOctave); }

Entry* Find(std::vector<Entry>& list, int sx, int sy, bool closest) {
    Entry* best = nullptr;
    int bestDist = 1 << 30;
    for (Entry& e : list) {
        int dist = std::abs(e.sx - sx) + std::abs(e.sy - sy);
        if (dist < bestDist && (closest || dist == 0)) best = &e, bestDist = dist;
    }
    return best;
}
}  // namespace

std::shared_ptr<Texture> ArtCache::Get(const VectorArt& art, float scaleX, float scaleY) {
    CacheState& c = C();
    if (c.frame != Graphics::frame()) c.frame = Graphics::frame(), c.made = 0;
    if (c.epoch != Graphics::rendererEpoch()) c.byArt.clear(), c.epoch = Graphics::rendererEpoch();
    int sx = Step(scaleX), sy = Step(scaleY);
    std::vector<Entry>& list = c.byArt[art.id()];
    Entry* e = Find(list, sx, sy, c.made >= c.budget);
    if (e) {
        e->lastUsed = c.frame;
        return e->texture;
    }
    SDL_Surface* s = ArtRasterizer::Rasterize(art, FromStep(sx), FromStep(sy));
    auto tex = Texture::FromSurface(s);
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    ++c.made;
    list.push_back(Entry{tex, c.frame, sx, sy});
    return tex;
}

void ArtCache::SetBudget(int perFrame) { C().budget = std::max(1, perFrame); }
void ArtCache::Clear() { C().byArt.clear(); }
size_t ArtCache::size() {
    size_t n = 0;
    for (const auto& kv : C().byArt) n += kv.second.size();
    return n;
}
int ArtCache::rasterizedThisFrame() { return C().frame == Graphics::frame() ? C().made : 0; }

void ArtCache::Trim(uint64_t frames) {
    uint64_t now = Graphics::frame();
    for (auto& kv : C().byArt)
        std::erase_if(kv.second, [&](const Entry& e) { return now - e.lastUsed > frames; });
    std::erase_if(C().byArt, [](const auto& kv) { return kv.second.empty(); });
}

}  // namespace engine
