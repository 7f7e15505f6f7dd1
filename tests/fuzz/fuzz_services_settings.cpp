// The stored advertisement and rating records: any stored text reads as a record (defaults for what is
// missing or wrong), and what is written back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"
#include "game/services/ConfigAds.h"
#include "game/services/ConfigRate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool valid = false;
    const ConfigAds ads = ConfigAds::FromJson(text, valid);
    if (!valid && ads.ToJson() != ConfigAds{}.ToJson()) std::abort();
    if (ConfigAds::FromJson(ads.ToJson()).ToJson() != ads.ToJson()) std::abort();
    const ConfigRate rate = ConfigRate::FromJson(text, valid);
    if (rate.LoopRate < 1) std::abort();
    if (!valid && rate.ToJson() != ConfigRate{}.ToJson()) std::abort();
    if (ConfigRate::FromJson(rate.ToJson()).ToJson() != rate.ToJson()) std::abort();
    return 0;
}
