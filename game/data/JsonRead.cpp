#include "game/data/JsonRead.h"

#include <climits>

#include "engine/log/Debug.h"

namespace {
std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return text;
}
}  // namespace

const JsonRead::json* JsonRead::Field(const json& obj, std::string_view key, std::string_view context) {
    if (!obj.is_object()) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) + ": expected an object, got " +
                                  Describe(obj));
        return nullptr;
    }
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const JsonRead::json* JsonRead::Object(const json& obj, std::string_view key, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (v && !v->is_object()) {
        WrongType(key, "an object", *v, context);
        return nullptr;
    }
    return v;
}

void JsonRead::WrongType(std::string_view key, std::string_view expected, const json& value,
                         std::string_view context) {
    engine::Debug::LogWarning("[DATA] " + std::string(context) + "." + std::string(key) + ": expected " +
                              std::string(expected) + ", got " + Describe(value) + "; default kept");
}

void JsonRead::Unknown(std::string_view key, const json& value, std::string_view context) {
    engine::Debug::LogWarning("[DATA] " + std::string(context) + "." + std::string(key) + ": unknown value " +
                              Describe(value) + "; default kept");
}

bool JsonRead::InRange(const json& v) {
    if (v.is_number_unsigned())
        return v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    if (!v.is_number_integer()) return false;
    const long long n = v.get<long long>();
    return n >= INT_MIN && n <= INT_MAX;
}

bool JsonRead::IsObject(const json& v, std::string_view context) {
    if (v.is_object()) return true;
    engine::Debug::LogWarning("[DATA] " + std::string(context) + ": expected an object, got " + Describe(v) +
                              "; entry dropped");
    return false;
}

void JsonRead::Int(const json& obj, std::string_view key, int& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    if (!v->is_number_integer()) return WrongType(key, "an integer", *v, context);
    if (!InRange(*v)) return WrongType(key, "a 32-bit integer", *v, context);
    out = static_cast<int>(v->get<long long>());
}

void JsonRead::Float(const json& obj, std::string_view key, float& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    if (!v->is_number()) return WrongType(key, "a number", *v, context);
    out = v->get<float>();
}

void JsonRead::Bool(const json& obj, std::string_view key, bool& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    if (!v->is_boolean()) return WrongType(key, "true or false", *v, context);
    out = v->get<bool>();
}

void JsonRead::String(const json& obj, std::string_view key, std::string& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    if (!v->is_string()) return WrongType(key, "a text", *v, context);
    out = v->get<std::string>();
}
