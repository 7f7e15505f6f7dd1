#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font file opened at the pixel sizes in use (SDL2_ttf). Fonts are found by name in the fonts folder
// next to the binary ("DejaVuSans", "DejaVuSans-Bold").
class Font {
  public:
    explicit Font(std::filesystem::path file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null with a log line when the font cannot be found.
    static std::shared_ptr<Font> Get(const std::string& name);
    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Bold();
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path Folder();

    const std::string& name() const { return fontName; }
    // The face at a pixel size with an outline thickness (0 for none); null when it cannot open.
    TTF_Font* Face(int pixelSize, int outline);

  private:
    std::filesystem::path path;
    std::string fontName;
    std::map<std::pair<int, int>, TTF_Font*> faces;
};

}  // namespace engine
