/*
 * Turns the enabled cameras and renderers into draws on the shared sprite batch. RenderCameras
 * orders the cameras and runs each through RenderCamera, which points the batch at the camera's
 * target, clips it, clears it if asked, then collects the renderers the culling mask admits and
 * has them draw with one view. Warm follows the same collect-and-draw path with the batch
 * discarding, so rasters and texts are made ahead of time. The scratch vectors are static and
 * shared: a nested call, or one from a second thread, would overwrite a list still being walked.
 */
#include "engine/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// The vector keeps its capacity between calls, so collecting allocates nothing until more than
// 4096 renderers pass the mask.
std::vector<Renderer*>& Scratch() {
    static std::vector<Renderer*> v = [] {
        std::vector<Renderer*> r;
        r.reserve(4096);
        return r;
    }();
    return v;
}
std::vector<Camera*>& CameraScratch() {
    static std::vector<Camera*> v;
    return v;
}

// The position is cut towards zero and the size rounded to the nearest pixel: x 10.7 becomes 10,
// width 539.6 becomes 540.
SDL_Rect PixelClip(const RenderView& view) {
    return {static_cast<int>(view.pixelViewport.x), static_cast<int>(view.pixelViewport.y),
            static_cast<int>(view.pixelViewport.width + 0.5f),
            static_cast<int>(view.pixelViewport.height + 0.5f)};
}

// The active cameras in drawing order: render-texture cameras first so the screen can show their
// pictures in the same frame, then by depth.
std::vector<Camera*>& SortedCameras() {
    auto& cams = CameraScratch();
    cams.clear();
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    // Depths 5 and 0 plus a texture camera of depth 9 come out as 9, 0, 5. Neither of two equal
    // cameras is before the other, so they keep their order from allCameras.
    auto before = [](const Camera* a, const Camera* b) {
        if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr))
            return a->targetTexture != nullptr;
        return a->depth < b->depth;
    };
    // A stable insertion sort: few cameras, and no buffer to allocate.
    for (size_t i = 1; i < cams.size(); ++i)
        for (size_t j = i; j > 0 && before(cams[j], cams[j - 1]); --j) std::swap(cams[j], cams[j - 1]);
    return cams;
}
}  // namespace

void WorldRenderer::Collect(const Camera& camera, std::vector<Renderer*>& out) {
    out.clear();
    // Only renderers enabled on active objects are listed.
    for (Renderer* r : Renderer::Sorted()) {
        int layer = r->gameObject()->layer;
        // A layer outside 0 to 31 has no mask bit and is drawn by every camera; the range test
        // also keeps the shift valid. With mask 5 (bits 0 and 2), layer 1 is skipped.
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
        out.push_back(r);
    }
}

void WorldRenderer::RenderCamera(Camera& camera) {
    SDL_Renderer* sdl = Graphics::renderer();
    if (!sdl) return;
    SpriteBatch& batch = Graphics::batch();
    batch.SetTarget(camera.targetTexture ? camera.targetTexture->sdl() : nullptr);
    RenderView view = camera.BuildView();
    const SDL_Rect clip = PixelClip(view);
    batch.SetClip(&clip);
    if (camera.clearFlags == Camera::ClearFlags::SOLID_COLOR && batch.rasterizing()) {
        SDL_Color c = SpriteBatch::ToSdl(camera.backgroundColor);
        // Without blending the background replaces the pixels, alpha included. A filled rectangle
        // is used because SDL_RenderClear ignores the clip and would wipe the whole target, other
        // cameras' areas too.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl, &clip);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    auto& list = Scratch();
    Collect(camera, list);
    for (Renderer* r : list) r->Draw(view);
    batch.SetTarget(nullptr);
}

void WorldRenderer::Warm(Camera& camera, float orthographicSize,
                         const std::function<void(const RenderView&)>& alsoPrepare) {
    if (!Graphics::renderer()) return;
    const float kept = camera.orthographicSize;
    // The size is borrowed only while the view is built, so renderers that read the camera during
    // the pass see its own size.
    camera.orthographicSize = orthographicSize;
    RenderView view = camera.BuildView();
    camera.orthographicSize = kept;
    constexpr float kEverywhere = 1e9f;
    view.pixelViewport = {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
    SpriteBatch& batch = Graphics::batch();
    // Sprites already queued go out before discarding starts, so they are not lost with the
    // warm-up draws.
    batch.Flush();
    batch.SetDiscard(true);
    ArtCache::SetWarming(true);
    auto& list = Scratch();
    Collect(camera, list);
    for (Renderer* r : list) r->Draw(view);
    // What is shown later (a room's glow, a decoration, the pointer over the hero): hidden now, drawn at
    // this framing then.
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(&SceneManager::DontDestroyOnLoadScene());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) {
                const int layer = r->gameObject()->layer;
                // Skips what the loop above has already drawn, and layers this camera would not
                // show.
                if (r->isActiveAndEnabled() ||
                    (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))))
                    continue;
                r->PrepareHidden(view);
            }
        }
    }
    if (alsoPrepare) alsoPrepare(view);
    ArtCache::SetWarming(false);
    batch.SetDiscard(false);
}

void WorldRenderer::RenderCameras() {
    for (Camera* c : SortedCameras()) RenderCamera(*c);
}

bool WorldRenderer::FillsScreen(int width, int height) {
    for (Camera* c : SortedCameras()) {
        if (c->targetTexture) continue;
        // The first camera that draws to the screen decides alone; later ones are not looked at.
        if (c->clearFlags != Camera::ClearFlags::SOLID_COLOR) return false;
        const SDL_Rect clip = PixelClip(c->BuildView());
        return clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= width && clip.y + clip.h >= height;
    }
    return false;
}

}  // namespace engine
