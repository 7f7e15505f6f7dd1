/*
 * Converts the rating-prompt settings to and from JSON, starting from defaults when reading.
 */
#include "game/services/ConfigRate.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "game/services/ConfigJson.h"

std::string ConfigRate::ToJson() const {
    nlohmann::ordered_json j;
    j["LevelStartRate"] = LevelStartRate;
    j["LoopRate"] = LoopRate;
    return j.dump();
}

ConfigRate ConfigRate::FromJson(std::string_view text) {
    bool valid = false;
    return FromJson(text, valid);
}

ConfigRate ConfigRate::FromJson(std::string_view text, bool& valid) {
    ConfigRate c;
    auto obj = ConfigJson::ParseObject(text, "config_rate");
    valid = obj.has_value();
    if (!obj) return c;
    // The lowest int as minimum means that any whole number that fits an int is accepted,
    // negatives included.
    ConfigJson::Read(*obj, "LevelStartRate", c.LevelStartRate, "config_rate",
                     std::numeric_limits<int>::min());
    // {"LoopRate":0} is refused and leaves 5, so code dividing by it never meets a zero from here.
    ConfigJson::Read(*obj, "LoopRate", c.LoopRate, "config_rate", 1);
    return c;
}
