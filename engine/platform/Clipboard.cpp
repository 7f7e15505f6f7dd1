#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {
namespace {
std::string& Local() {
    static std::string text;
    return text;
}
}  // namespace

std::string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        if (!out.empty()) return out;
    }
    return Local();
}

void Clipboard::SetText(const std::string& text) {
    Local() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
