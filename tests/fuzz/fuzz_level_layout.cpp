// Level files: the checker's reader must reject any text with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Debug.h"
#include "game/rules/LevelModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    std::string error;
    auto model = levels::LevelModel::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (model) (void)model->ToJson();
    return 0;
}
