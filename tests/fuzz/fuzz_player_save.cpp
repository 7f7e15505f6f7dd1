// The player record parser: any bytes must give a record, and a record must survive its own save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "game/data/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const auto doc = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded()) return 0;
    const PlayerData record = PlayerData::FromJson(doc);
    const std::string saved = record.ToJson().dump(2);
    const PlayerData again = PlayerData::FromJson(nlohmann::json::parse(saved));
    if (again.ToJson().dump(2) != saved) std::abort();
    return 0;
}
