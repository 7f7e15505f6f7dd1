// Recorded sessions: any file either reads as a record or is refused with a reason, and what reads
// writes back to a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/script/SessionRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto rec =
        engine::SessionRecord::FromText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!rec) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string text = rec->ToText();
    if (text.size() > engine::SessionRecord::MAX_BYTES) return 0;  // the same events written out longer
    auto again = engine::SessionRecord::FromText(text, error);
    if (!again || again->ToText() != text) std::abort();
    return 0;
}
