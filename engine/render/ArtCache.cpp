#include "engine/render/ArtCache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/ArtRasterizer.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<const AtlasRegion> region;
    uint64_t lastUsed = 0;
    int sx = 0, sy = 0;      // steps the raster is at least as large as
    int w = 0, h = 0;        // its pixels
    bool drawnSize = false;  // made at a size the art is drawn at (prepared, or settled on)
};
// A pixel size the art was asked for in every frame since `since`.
struct Seen {
    int w = 0, h = 0;
    uint64_t since = 0, last = 0;
};
struct ArtRasters {
    std::vector<Entry> list;
    std::array<Seen, 4> seen{};
};
struct CacheState {
    std::unordered_map<uint64_t, ArtRasters> byArt;
    int budget = 12;
    bool atlas = true;
    bool warming = false;
    bool logging = false;
    int made = 0;
    uint64_t frame = ~0ull;
    // Arts released and the frame of the call: what is not drawn after it goes once a frame has passed.
    std::vector<std::pair<uint64_t, uint64_t>> released;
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

// A raster up to this many steps larger than asked serves as well: the renderer scales it down a little.
// Art already drawn smaller is growing (an effect, a zoom) and is rasterized that much larger, so it
// makes one raster per third of an octave instead of one per step.
constexpr int kLargerSteps = 2;
constexpr float kSmallestPixels = 8;

Entry* FindLarger(std::vector<Entry>& list, int sx, int sy) {
    Entry* best = nullptr;
    for (Entry& e : list) {
        if (e.sx < sx || e.sy < sy || e.sx > sx + kLargerSteps || e.sy > sy + kLargerSteps) continue;
        if (!best || e.sx + e.sy < best->sx + best->sy) best = &e;
    }
    return best;
}

// Art drawn larger a frame ago is shrinking (an effect fading out, a zoom out): its raster serves down
// to half its size for as long as that goes on, instead of one new raster per step.
constexpr int kShrinkingSteps = 6;

Entry* FindShrinking(std::vector<Entry>& list, int sx, int sy, uint64_t frame) {
    Entry* best = nullptr;
    for (Entry& e : list) {
        if (e.lastUsed + 1 < frame || e.sx < sx || e.sy < sy) continue;
        if (e.sx > sx + kShrinkingSteps || e.sy > sy + kShrinkingSteps) continue;
        if (!best || e.sx + e.sy < best->sx + best->sy) best = &e;
    }
    return best;
}

// The smallest raster (what an effect popping up from nothing starts on) says nothing of the direction.
bool Growing(const std::vector<Entry>& list, int sx, int sy, int smallest) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) {
        return e.sx <= sx && e.sy <= sy && (e.sx > smallest || e.sy > smallest);
    });
}

// Art this small at a step is a few hundred kilobytes of raster at most.
constexpr float kSmallRasterPixels = 256.0f * 256.0f;
bool Small(const VectorArt& art, int step) {
    const float scale = FromStep(step);
    return art.size.x * scale * art.size.y * scale <= kSmallRasterPixels;
}

void DropReleased(CacheState& c) {
    std::erase_if(c.released, [&](const std::pair<uint64_t, uint64_t>& r) {
        if (c.frame < r.second + 2) return false;
        auto it = c.byArt.find(r.first);
        if (it == c.byArt.end()) return true;
        std::erase_if(it->second.list, [&](const Entry& e) { return e.lastUsed <= r.second; });
        if (it->second.list.empty()) c.byArt.erase(it);
        return true;
    });
}

// The step a raster of `pixels` along an axis of `units` is at least as large as.
int StepBelow(int pixels, float units) {
    return static_cast<int>(
        std::floor(std::log2(static_cast<float>(pixels) / std::max(units, 1e-3f)) * kStepsPerOctave + 1e-3f));
}

// SDL's software renderer copies a quad 1:1 when its width and height, cut to whole pixels, are the
// source's; anything else goes through its much slower scaler. A prepared raster is made at that size.
int DrawnPixels(float pixels) { return std::clamp(static_cast<int>(std::floor(pixels + 0.01f)), 1, 4096); }

// The raster drawn at this pixel size 1:1, else one within a pixel of it on both axes (the closest).
Entry* FindDrawnSize(std::vector<Entry>& list, float w, float h) {
    const int dw = DrawnPixels(w), dh = DrawnPixels(h);
    Entry* best = nullptr;
    float bestDist = 1.0f;
    for (Entry& e : list) {
        if (e.w == dw && e.h == dh) return &e;
        const float dist =
            std::max(std::abs(static_cast<float>(e.w) - w), std::abs(static_cast<float>(e.h) - h));
        if (dist <= bestDist) best = &e, bestDist = dist;
    }
    return best;
}

// Art drawn at one size over this many frames in a row has settled there (a screen, a counter): it gets
// a raster of that size. Sizes that change every frame (a zoom, an effect) keep borrowing.
constexpr uint64_t kSettledFrames = 20;

bool Settled(std::array<Seen, 4>& seen, int w, int h, uint64_t frame) {
    Seen* slot = &seen[0];
    for (Seen& s : seen) {
        if (s.w == w && s.h == h) {
            if (s.last + 1 < frame) s.since = frame;
            s.last = frame;
            return frame - s.since >= kSettledFrames;
        }
        if (s.last < slot->last) slot = &s;
    }
    *slot = {w, h, frame, frame};
    return false;
}

// The smallest raster made at a drawn size that is at least as large as asked: between the framings a
// scene prepared (a zoom from one to the next) the art draws from the next larger one, never rasterized.
Entry* FindLargerDrawn(std::vector<Entry>& list, float w, float h) {
    Entry* best = nullptr;
    for (Entry& e : list) {
        if (!e.drawnSize || static_cast<float>(e.w) + 1 < w || static_cast<float>(e.h) + 1 < h) continue;
        if (!best || e.w * e.h < best->w * best->h) best = &e;
    }
    return best;
}

ArtRaster Raster(const Entry& e) {
    return {e.region->texture, e.region->uv, e.region->width, e.region->height};
}

ArtRaster Make(const VectorArt& art, std::vector<Entry>& list, int w, int h, bool drawnSize) {
    CacheState& c = C();
    const float units = std::max(art.size.x, 1e-3f), unitsY = std::max(art.size.y, 1e-3f);
    SDL_Surface* s =
        ArtRasterizer::Rasterize(art, static_cast<float>(w) / units, static_cast<float>(h) / unitsY);
    if (!s) return {};
    Entry e{AtlasPages::Upload(s, c.atlas),
            c.frame,
            StepBelow(s->w, units),
            StepBelow(s->h, unitsY),
            s->w,
            s->h,
            drawnSize};
    SDL_FreeSurface(s);
    if (!e.region) return {};
    ++c.made;
    if (c.logging && !c.warming)
        Debug::Log("[ArtCache] rasterized \"" + art.name + "\" at " + std::to_string(e.w) + "x" +
                   std::to_string(e.h) + " (art of " + std::to_string(static_cast<int>(art.size.x)) + "x" +
                   std::to_string(static_cast<int>(art.size.y)) + ") in frame " + std::to_string(c.frame));
    list.push_back(e);
    return Raster(e);
}
}  // namespace

ArtRaster ArtCache::Get(const VectorArt& art, float scaleX, float scaleY) {
    CacheState& c = C();
    if (c.frame != Graphics::frame()) {
        c.frame = Graphics::frame(), c.made = 0;
        if (!c.released.empty()) DropReleased(c);
    }
    if (c.epoch != Graphics::rendererEpoch()) Clear(), c.epoch = Graphics::rendererEpoch();
    ArtRasters& rasters = c.byArt[art.id()];
    std::vector<Entry>& list = rasters.list;
    // Art drawn at a size it has a raster of (what a scene prepared for its framings) draws 1:1.
    // A scale that is no number (a degenerate transform) draws at the smallest size.
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) scaleX = scaleY = 0;
    const float drawnW = art.size.x * std::max(scaleX, 0.0f), drawnH = art.size.y * std::max(scaleY, 0.0f);
    if (Entry* same = FindDrawnSize(list, drawnW, drawnH)) {
        same->lastUsed = c.frame;
        return Raster(*same);
    }
    const int pw = DrawnPixels(drawnW), ph = DrawnPixels(drawnH);
    if (c.warming) return Make(art, list, pw, ph, true);
    if (Entry* larger = FindLargerDrawn(list, drawnW, drawnH)) {
        // Between the sizes a scene prepared (a zoom, a framing of its own): the next larger one serves.
        larger->lastUsed = c.frame;
        return Raster(*larger);
    }
    // Art seen for the first time, or settled at one size, gets a raster of the size it is drawn at.
    const bool tiny = static_cast<float>(std::max(pw, ph)) < kSmallestPixels;
    if (!tiny && c.made < c.budget && (list.empty() || Settled(rasters.seen, pw, ph, c.frame)))
        return Make(art, list, pw, ph, true);
    // Nothing is rasterized under a few pixels: a shrinking effect ends on one small raster.
    const int smallest = Step(kSmallestPixels / std::max({art.size.x, art.size.y, 1e-3f}));
    int sx = std::max(Step(scaleX), smallest), sy = std::max(Step(scaleY), smallest);
    // Squash and stretch stays on one raster: nearly even scales rasterize at the larger of the two, and
    // so does small art however it is stretched (a part of a character squashed in an animation makes
    // one raster, not one per pose). Large art stretched far keeps its own shape: one axis at the other's
    // scale would be a huge raster.
    if (std::abs(sx - sy) <= kLargerSteps || Small(art, std::max(sx, sy))) sx = sy = std::max(sx, sy);
    Entry* found = Find(list, sx, sy, false);
    if (!found) found = FindLarger(list, sx, sy);
    if (!found) found = FindShrinking(list, sx, sy, c.frame);
    if (!found && c.made >= c.budget) found = Find(list, sx, sy, true);
    if (found) {
        found->lastUsed = c.frame;
        return Raster(*found);
    }
    if (Growing(list, sx, sy, smallest)) sx += kLargerSteps, sy += kLargerSteps;
    int w = 0, h = 0;
    ArtRasterizer::PixelSize(art, FromStep(sx), FromStep(sy), w, h);
    return Make(art, list, w, h, false);
}

void ArtCache::SetBudget(int perFrame) { C().budget = std::max(1, perFrame); }
void ArtCache::SetWarming(bool on) { C().warming = on; }
void ArtCache::SetLogging(bool on) { C().logging = on; }
bool ArtCache::warming() { return C().warming; }
void ArtCache::SetAtlas(bool enabled) {
    Clear();
    C().atlas = enabled;
}
void ArtCache::Clear() {
    C().byArt.clear();
    C().released.clear();
}
size_t ArtCache::size() {
    size_t n = 0;
    for (const auto& kv : C().byArt) n += kv.second.list.size();
    return n;
}
size_t ArtCache::pixels() {
    size_t n = 0;
    for (const auto& kv : C().byArt)
        for (const Entry& e : kv.second.list) n += static_cast<size_t>(e.w) * static_cast<size_t>(e.h);
    return n;
}
size_t ArtCache::rasters(const VectorArt& art) {
    auto it = C().byArt.find(art.id());
    return it == C().byArt.end() ? 0 : it->second.list.size();
}
size_t ArtCache::pages() { return AtlasPages::pages(); }
int ArtCache::rasterizedThisFrame() { return C().frame == Graphics::frame() ? C().made : 0; }

void ArtCache::Trim(uint64_t frames) {
    uint64_t now = Graphics::frame();
    for (auto& kv : C().byArt)
        std::erase_if(kv.second.list, [&](const Entry& e) { return now - e.lastUsed > frames; });
    std::erase_if(C().byArt, [](const auto& kv) { return kv.second.list.empty(); });
}

void ArtCache::Release(const VectorArt& art) {
    CacheState& c = C();
    if (c.byArt.find(art.id()) == c.byArt.end()) return;
    const uint64_t now = Graphics::frame();
    for (auto& r : c.released)
        if (r.first == art.id()) {
            r.second = std::max(r.second, now);
            return;
        }
    c.released.emplace_back(art.id(), now);
}

}  // namespace engine
