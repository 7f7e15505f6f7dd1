// The stored audio settings: any value falls back to defaults or clamps, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Debug.h"
#include "game/presentation/sound/SettingSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    SettingSave s = SettingSave::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)s.ToJson();
    return 0;
}
