/*
 * Finds TrueType files by name and opens them at the sizes asked for. Get maps a name to one
 * shared Font, and Face opens that font's file on demand, starting SDL_ttf if it is not yet
 * running. Failures are cached as null in both, so a missing font is searched for and logged once
 * per name.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/log/Debug.h"

namespace engine {

namespace {
struct FontState {
    std::filesystem::path folder;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
};
FontState& F() {
    static FontState s;
    return s;
}

std::filesystem::path FindFolder() {
    std::vector<std::filesystem::path> candidates;
    // SDL allocates the base path and the caller frees it, which is fine here because b already
    // holds its own copy.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path b(base);
        SDL_free(base);
        candidates.push_back(b / "assets/fonts");
        candidates.push_back(b / "../assets/fonts");
    }
    candidates.push_back("assets/fonts");
    candidates.push_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& c : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(c / "DejaVuSans.ttf", ec)) return c;
    }
    return "assets/fonts";
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("[Font] SDL_ttf init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

Font::Font(std::filesystem::path file) : path(std::move(file)), fontName(path.stem().string()) {}

// Closing a face after SDL_ttf has shut down is invalid, and fonts in the static cache can outlive
// it, so the faces are then left alone.
Font::~Font() {
    if (!TTF_WasInit()) return;
    for (auto& kv : faces)
        if (kv.second) TTF_CloseFont(kv.second);
}

// Affects only names not looked up yet: cached fonts and cached nulls stay. An empty path makes
// the next Folder() search again.
void Font::SetFolder(const std::filesystem::path& folder) { F().folder = folder; }

std::filesystem::path Font::Folder() {
    if (F().folder.empty()) F().folder = FindFolder();
    return F().folder;
}

std::shared_ptr<Font> Font::Get(const std::string& name) {
    auto it = F().fonts.find(name);
    if (it != F().fonts.end()) return it->second;
    std::filesystem::path file = Folder() / (name + ".ttf");
    std::error_code ec;
    // A slash or ".." is refused even if such a file exists, so a name cannot lead out of the font
    // folder.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos ||
        !std::filesystem::exists(file, ec)) {
        Debug::LogError("[Font] no font named \"" + name + "\" in " + Folder().string());
        F().fonts[name] = nullptr;
        return nullptr;
    }
    auto font = std::make_shared<Font>(file);
    F().fonts[name] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() { return Get("DejaVuSans"); }
std::shared_ptr<Font> Font::Bold() { return Get("DejaVuSans-Bold"); }

// Clamping comes before the key, so sizes 1024 and 2000 share one face. The outline is a setting
// of the open face, hence a separate face per pair. The Font keeps ownership; callers must not
// close the result.
TTF_Font* Font::Face(int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_pair(pixelSize, outline);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    TTF_Font* face = nullptr;
    if (EnsureTtf()) {
        face = TTF_OpenFont(path.string().c_str(), pixelSize);
        if (!face) Debug::LogError("[Font] cannot open " + path.string() + ": " + TTF_GetError());
        if (face && outline > 0) TTF_SetFontOutline(face, outline);
        if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    }
    faces[key] = face;
    return face;
}

}  // namespace engine
