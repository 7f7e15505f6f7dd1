#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// An SDL texture with straight (non-premultiplied) alpha, drawn with alpha blending.
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, bool target = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null (with a log line) when there is no renderer or the upload fails.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    // A texture whose pixels are filled later with Update (an atlas page).
    static std::shared_ptr<Texture> CreateBlank(int width, int height);
    // Writes 32-bit ARGB pixels into an area of the texture; counts as an upload.
    bool Update(int x, int y, int width, int height, const void* pixels, int pitchBytes);
    // A texture a camera can render into (a render texture).
    static std::shared_ptr<Texture> CreateTarget(int width, int height);

    SDL_Texture* sdl() const { return texture; }
    int width() const { return w; }
    int height() const { return h; }
    bool isTarget() const { return target; }
    // Textures created or updated since start: a steady frame uploads none.
    static uint64_t uploads();
    // Textures alive now and their pixel bytes (4 per pixel), for the texture-memory figure.
    static int liveCount();
    static uint64_t liveBytes();
    // False once the renderer it was made on has been replaced: such a texture must not be drawn.
    bool live() const;

  private:
    SDL_Texture* texture;
    int w, h;
    bool target;
    uint64_t epoch;
};

}  // namespace engine
