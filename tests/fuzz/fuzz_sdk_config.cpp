// The SDK settings file ("sdk.json"): any text gives a configuration, defaults for what is missing or bad.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Debug.h"
#include "sdk/SdkConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const sdk::SdkConfig config =
        sdk::SdkConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)config;
    return 0;
}
