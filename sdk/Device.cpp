/*
 * Answers reachability, vibration and link requests from the run's settings, SDL and, in the
 * browser build, the page's own script. OpenURL is the path through most of the link helpers:
 * there a store link is first exchanged through WebStoreUrl and PageUrl, and whatever results must
 * then pass IsAllowedUrl. Headless runs touch neither SDL haptics nor SDL_OpenURL.
 */
#include "sdk/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "sdk/Sdk.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The browser's vibration, where the device has one.
EM_JS(int, parapet_vibrate, (int ms), { return navigator.vibrate && navigator.vibrate(ms) ? 1 : 0; });
// The page's own address, without its query: its length, and as much of it as fits in `out`.
EM_JS(int, parapet_page_url, (char* out, int size), {
    var url = location.origin + location.pathname;
    stringToUTF8(url, out, size);
    return lengthBytesUTF8(url);
});
#endif

namespace sdk {

namespace {
// Expects text already in lower case; rfind from position 0 can match only at the start, so the
// rest is not searched.
bool StartsWith(const std::string& lower, const char* prefix) { return lower.rfind(prefix, 0) == 0; }

std::string Lower(const std::string& text, size_t count) {
    std::string lower(text.substr(0, count));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Opened on first use and kept for the process. A failure is kept too, as null, so a haptic device
// that appears later is not picked up.
SDL_Haptic* Haptic() {
    static SDL_Haptic* haptic = [] {
        SDL_Haptic* h = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            h = SDL_HapticOpen(0);
            if (h && SDL_HapticRumbleInit(h) != 0) {
                SDL_HapticClose(h);
                h = nullptr;
            }
        }
        return h;
    }();
    return haptic;
}
}  // namespace

Device::NetworkReachability Device::internetReachability() {
    const std::string& n = Sdk::Config().network;
    if (n == "none") return NetworkReachability::NOT_REACHABLE;
    if (n == "carrier") return NetworkReachability::REACHABLE_VIA_CARRIER_DATA_NETWORK;
    // Any value other than "none" and "carrier" counts as the local network.
    return NetworkReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK;
}

void Device::Vibrate() {
#ifdef __EMSCRIPTEN__
    if (parapet_vibrate(150)) return;
#endif
    if (!Sdk::Options().headless) {
        if (SDL_Haptic* h = Haptic(); h && SDL_HapticRumblePlay(h, 0.6f, 150) == 0) return;
    }
    engine::Debug::Log("[Device] Vibrate");
}

bool Device::IsAllowedUrl(const std::string& url) {
    if (url.size() > 2048) return false;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // Refuses spaces and control characters. The unsigned cast matters: bytes of UTF-8 text
        // from 0x80 up would otherwise be negative where char is signed, and be refused here.
        if (c <= ' ' || c == 0x7f) return false;
    }
    std::string lower(url.substr(0, 16));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (StartsWith(lower, "market://")) return url.size() > 9;
    if (StartsWith(lower, "https://")) return url.size() > 8;
    if (StartsWith(lower, "http://")) return url.size() > 7;
    return false;
}

bool Device::IsStoreUrl(const std::string& url) {
    // 40 characters cover the longest prefix tested, which has 30.
    const std::string lower = Lower(url, 40);
    return StartsWith(lower, "market://") || StartsWith(lower, "https://play.google.com/store/") ||
           StartsWith(lower, "http://play.google.com/store/");
}

std::string Device::WebStoreUrl() {
    const std::string set = engine::PlayerPrefs::GetString(WEB_STORE_URL_SETTING, "");
    if (!set.empty()) {
        if (IsAllowedUrl(set) && !StartsWith(Lower(set, 9), "market://")) return set;
        engine::Debug::LogWarning(
            "[Device] the store_web_url setting is not an http or https link; using the game's page");
    }
    return PageUrl();
}

std::string Device::PageUrl() {
#ifdef __EMSCRIPTEN__
    char page[2048] = {};
    const int n = parapet_page_url(page, static_cast<int>(sizeof page));
    // n is the full length even when the copy was cut, so an address of 2048 bytes or more gives
    // an empty string instead of a truncated link.
    return n > 0 && n < static_cast<int>(sizeof page) ? std::string(page) : std::string();
#else
    return "";
#endif
}

bool Device::OpenURL(const std::string& given) {
    std::string url = given;
#ifdef __EMSCRIPTEN__
    // A page cannot open the phone's store: the store link is the game's web page.
    if (IsStoreUrl(url)) url = WebStoreUrl();
#endif
    // Checked after the store link was exchanged, so an empty page address is refused here as
    // well.
    if (!IsAllowedUrl(url)) {
        engine::Debug::LogWarning("[Device] refused to open a link that is not http, https or market");
        return false;
    }
    engine::Debug::Log("[Device] OpenURL " + url);
    if (Sdk::Options().headless) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Debug::LogWarning(std::string("[Device] could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdk
