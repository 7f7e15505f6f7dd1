/*
 * Converts the audio settings to and from JSON text. Volumes are clamped in both directions, so an
 * out-of-range stored value is corrected on reading and is not written back.
 */
#include "game/presentation/sound/SettingSave.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"

std::string SettingSave::ToJson() const {
    nlohmann::ordered_json j;
    j["MusicEnabled"] = MusicEnabled;
    j["SoundEnabled"] = SoundEnabled;
    j["VibrateEnabled"] = VibrateEnabled;
    j["MusicVolume"] = Clamp01(MusicVolume);
    j["SoundVolume"] = Clamp01(SoundVolume);
    return j.dump();
}

SettingSave SettingSave::FromJson(std::string_view text) {
    SettingSave save;
    const auto j = engine::JsonText::Parse(text);
    if (j.is_discarded() || !j.is_object()) {
        // Only the first 40 characters go into the log, which keeps a long damaged record from
        // flooding it.
        std::string shown(text.substr(0, 40));
        engine::Debug::LogError("[SOUND] The stored setting \"SETTING\" is not a settings record (" + shown +
                                "); default audio settings used");
        return save;
    }
    constexpr std::string_view context = "SETTING";
    JsonRead::Bool(j, "MusicEnabled", save.MusicEnabled, context);
    JsonRead::Bool(j, "SoundEnabled", save.SoundEnabled, context);
    JsonRead::Bool(j, "VibrateEnabled", save.VibrateEnabled, context);
    JsonRead::Float(j, "MusicVolume", save.MusicVolume, context);
    JsonRead::Float(j, "SoundVolume", save.SoundVolume, context);
    save.MusicVolume = Clamp01(save.MusicVolume);
    save.SoundVolume = Clamp01(save.SoundVolume);
    return save;
}

float SettingSave::Clamp01(float value) {
    // NaN fails both comparisons in std::clamp and would pass through unchanged, so it becomes
    // full volume here. Otherwise 1.7 gives 1 and -0.2 gives 0.
    if (std::isnan(value)) return 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}
