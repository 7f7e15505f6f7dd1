// Scripted sessions: any file either parses or reports its bad line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    engine::ScriptRunner runner;
    (void)runner.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
