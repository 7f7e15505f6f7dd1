#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/script/SessionEvents.h"

#ifdef __EMSCRIPTEN__
// SDL keeps a browser's clipboard inside the page: the page hands the text to the phone's clipboard.
extern "C" void engine_clipboard_copied(const char* text);
#endif

namespace engine {
namespace {
std::string& Local() {
    static std::string text;
    return text;
}

std::string Found() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        if (!out.empty()) return out;
    }
    return Local();
}
}  // namespace

std::string Clipboard::GetText() { return SessionEvents::ClipboardRead(Found()); }

void Clipboard::SetText(const std::string& text) {
    Local() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
#ifdef __EMSCRIPTEN__
    engine_clipboard_copied(text.c_str());
#endif
}

}  // namespace engine
