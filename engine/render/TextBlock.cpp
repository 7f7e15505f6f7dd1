#include "engine/render/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int WrappedAlign(TextAlign a) {
    return a == TextAlign::LEFT ? TTF_WRAPPED_ALIGN_LEFT
                                : (a == TextAlign::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
}

std::shared_ptr<Texture> Render(TTF_Font* face, const std::string& text, const TextStyle& st, int extraWrap) {
    if (!face) return nullptr;
    TTF_SetFontWrappedAlign(face, WrappedAlign(st.align));
    SDL_Color white{255, 255, 255, 255};
    Uint32 wrap = st.wrapWidth > 0 ? static_cast<Uint32>(st.wrapWidth + extraWrap) : 0;
    // A single line that fits gets a tight texture; wrapped ones are as wide as the wrap.
    int w = 0, h = 0;
    bool oneLine = text.find('\n') == std::string::npos &&
                   (wrap == 0 || (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && w <= static_cast<int>(wrap)));
    SDL_Surface* s = oneLine ? TTF_RenderUTF8_Blended(face, text.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, wrap);
    if (!s) return nullptr;
    auto t = Texture::FromSurface(s);
    SDL_FreeSurface(s);
    return t;
}
}  // namespace

bool TextBlock::Set(const std::string& text, const TextStyle& st) {
    if (built && text == shown && st == style) return false;
    shown = text;
    style = st;
    built = true;
    fillTex.reset();
    outlineTex.reset();
    size = {};
    if (text.empty() || !st.font) return true;
    fillTex = Render(st.font->Face(st.pixelSize, 0), text, st, 0);
    if (st.outline > 0) outlineTex = Render(st.font->Face(st.pixelSize, st.outline), text, st, 2 * st.outline);
    const Texture* big = outlineTex ? outlineTex.get() : fillTex.get();
    if (big) size = {static_cast<float>(big->width()), static_cast<float>(big->height())};
    return true;
}

}  // namespace engine
