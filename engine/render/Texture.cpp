/*
 * Wraps SDL textures in objects that know which renderer they were made on, and keeps running
 * totals of uploads and memory. The factories create the SDL texture, pass it through Prepare for
 * its blend and scale modes and hand it to a Texture, which owns it from then on. The renderer
 * epoch stored at construction decides later whether the handle may still be used or destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
uint64_t uploadCount = 0;
int liveTextures = 0;
uint64_t liveTextureBytes = 0;

// Widened before multiplying, so large sizes do not overflow int. 256 x 256 gives 262144.
uint64_t Bytes(int w, int h) { return static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4; }

// Each factory calls this once per new texture, so blank textures and targets count as uploads
// too.
void Prepare(SDL_Texture* t) {
    ++uploadCount;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}
}  // namespace

// The totals follow Texture objects, not live(): one left from a replaced renderer is counted
// until it is destroyed.
Texture::Texture(SDL_Texture* texture_, int width, int height, bool target_)
    : texture(texture_), w(width), h(height), target(target_), epoch(Graphics::rendererEpoch()) {
    ++liveTextures;
    liveTextureBytes += Bytes(w, h);
}

Texture::~Texture() {
    --liveTextures;
    liveTextureBytes -= Bytes(w, h);
    // SDL frees a renderer's textures together with the renderer, so a handle from an earlier
    // epoch must not be destroyed again.
    if (texture && Graphics::renderer() && epoch == Graphics::rendererEpoch()) SDL_DestroyTexture(texture);
}

uint64_t Texture::uploads() { return uploadCount; }
int Texture::liveCount() { return liveTextures; }
uint64_t Texture::liveBytes() { return liveTextureBytes; }

bool Texture::live() const { return texture && epoch == Graphics::rendererEpoch(); }

// The pixels are copied into the texture; the surface still belongs to the caller.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || !surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface);
    if (!t) {
        Debug::LogError(std::string("[Render] texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    Prepare(t);
    return std::make_shared<Texture>(t, surface->w, surface->h);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path) {
    SDL_Surface* s = IMG_Load(path.string().c_str());
    if (!s) {
        Debug::LogError("[Render] cannot load image " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    // The surface is freed even if the upload failed, in which case t is null.
    auto t = FromSurface(s);
    SDL_FreeSurface(s);
    return t;
}

// SDL leaves the contents undefined, so an area should be written with Update before it is drawn.
std::shared_ptr<Texture> Texture::CreateBlank(int width, int height) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Debug::LogError(std::string("[Render] texture failed: ") + SDL_GetError());
        return nullptr;
    }
    Prepare(t);
    return std::make_shared<Texture>(t, width, height);
}

// pixels points at the first pixel of the area, not of the whole texture. pitchBytes is the source
// row stride, which may exceed width * 4 when copying out of a wider picture.
bool Texture::Update(int x, int y, int width, int height, const void* pixels, int pitchBytes) {
    if (!live() || !pixels) return false;
    SDL_Rect area{x, y, width, height};
    if (SDL_UpdateTexture(texture, &area, pixels, pitchBytes) != 0) {
        Debug::LogError(std::string("[Render] texture update failed: ") + SDL_GetError());
        return false;
    }
    ++uploadCount;
    return true;
}

// Target access is chosen at creation and cannot be added to a texture later.
std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Debug::LogError(std::string("[Render] render texture failed: ") + SDL_GetError());
        return nullptr;
    }
    Prepare(t);
    return std::make_shared<Texture>(t, width, height, true);
}

}  // namespace engine
