// The level-in-progress record and the level layout parsers: any bytes must give a record, and a
// record must survive its own save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "game/play/level/LevelGameData.h"
#include "game/play/level/LevelGameSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const auto doc = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded()) return 0;
    const LevelGameSave save = LevelGameSave::FromJson(doc);
    const std::string line = save.ToJson().dump();
    // The text compared is the record's own first dump, not the input, since what FromJson makes
    // of odd bytes need not look like them.
    if (LevelGameSave::FromJson(nlohmann::json::parse(line)).ToJson().dump() != line) std::abort();
    const LevelGameData layout = LevelGameData::FromJson(doc, "fuzz");
    // Both loops run from -1 up to and including the count, so a layout of 2 rows and 3 columns is
    // asked for rows -1 to 2 and columns -1 to 3, the cells just outside each edge included.
    for (int y = -1; y <= layout.AmountRow(); ++y) {
        for (int x = -1; x <= layout.AmountCol(); ++x) (void)layout.RoomIndexOfCell({x, y});
    }
    (void)layout.RoomCells();
    const std::string text = layout.ToJson().dump();
    if (LevelGameData::FromJson(nlohmann::json::parse(text), "fuzz").ToJson().dump() != text) std::abort();
    return 0;
}
