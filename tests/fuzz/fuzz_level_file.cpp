// A level file as the game loads it from its content folder: parsed with the game's limits and built
// into a level template with its rooms, or refused with a log line; never a crash or a runaway build.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const auto doc = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded()) return 0;
    auto level = LevelTemplateBuilder::Build(doc, "fuzz");
    if (level) (void)level->GetComponent<LevelGame>();
    return 0;
}
