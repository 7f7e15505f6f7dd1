/*
 * Answers reachability from the configured network name, rumbles through SDL and hands checked
 * links to SDL. In headless mode neither SDL call is made: Vibrate logs, and OpenURL reports
 * success once the link passes the check. The haptic device is looked up once and shared by later
 * calls.
 */
#include "sdk/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
bool StartsWith(const std::string& lower, const char* prefix) { return lower.rfind(prefix, 0) == 0; }

// A missing or unusable device is remembered as null, so it is not tried again.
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
    return NetworkReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK;
}

void Device::Vibrate() {
    if (!Sdk::Options().headless) {
        if (SDL_Haptic* h = Haptic(); h && SDL_HapticRumblePlay(h, 0.6f, 150) == 0) return;
    }
    engine::Debug::Log("[Device] Vibrate");
}

bool Device::IsAllowedUrl(const std::string& url) {
    if (url.size() > 2048) return false;
    for (char ch : url) {
        // Unsigned, so UTF-8 bytes above 0x7f are not taken for negative values and refused with
        // the spaces and control characters.
        const auto c = static_cast<unsigned char>(ch);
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

bool Device::OpenURL(const std::string& url) {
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
