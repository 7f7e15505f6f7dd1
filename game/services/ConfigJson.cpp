/*
 * Reads remote settings out of JSON text without letting a bad value disturb the defaults.
 * ParseObject turns the text into an object, and the Read overloads then copy one key each into a
 * field that already holds its default. A field is written only after its value has passed the
 * checks.
 */
#include "game/services/ConfigJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace {
void WrongType(std::string_view what, const char* key, const char* expected) {
    engine::Debug::LogWarning("[GameServices] " + std::string(what) + "." + key + " should be " + expected +
                              "; the default is kept");
}
}  // namespace

std::optional<nlohmann::json> ConfigJson::ParseObject(std::string_view text, std::string_view what) {
    auto json = engine::JsonText::Parse(text);
    if (json.is_discarded() || !json.is_object()) {
        engine::Debug::LogError("[GameServices] " + std::string(what) +
                                " is not a JSON object; using the defaults");
        return std::nullopt;
    }
    return json;
}

void ConfigJson::Read(const nlohmann::json& obj, const char* key, bool& field, std::string_view what) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // There is no conversion: 1 or the string "true" is refused and the field stays as it was.
    if (!it->is_boolean()) return WrongType(what, key, "true or false");
    field = it->get<bool>();
}

void ConfigJson::Read(const nlohmann::json& obj, const char* key, float& field, std::string_view what) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_number()) return WrongType(what, key, "a number");
    // A JSON number may exceed the float range, as 1e39 does; it is refused instead of becoming
    // infinity.
    const auto v = engine::Mathf::ToFloat(it->get<double>());
    if (!v) return WrongType(what, key, "a finite number within float range");
    field = *v;
}

void ConfigJson::Read(const nlohmann::json& obj, const char* key, int& field, std::string_view what,
                      int minimum) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // A number written with a fraction, even 5.0, is stored as floating point and refused.
    if (!it->is_number_integer()) return WrongType(what, key, "a whole number");
    // Checked before the signed read below, because an unsigned value above the int64 range would
    // turn negative there.
    if (it->is_number_unsigned() &&
        it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return WrongType(what, key, "a whole number in range");
    int64_t v = it->get<int64_t>();
    // The minimum itself is accepted: with a minimum of 1, 0 is refused and 1 is kept.
    if (v < minimum || v > std::numeric_limits<int>::max())
        return WrongType(what, key, ("a whole number from " + std::to_string(minimum)).c_str());
    field = static_cast<int>(v);
}
