/*
 * Reads typed fields out of JSON without throwing on a wrong type. Each reader finds its member
 * through Field, checks type and range, and writes the output last, so a rejected value leaves the
 * caller's default untouched. Rejections end in Problem, which logs the line and adds to the
 * innermost Tally open on the same thread.
 */
#include "game/data/JsonRead.h"

#include <climits>

#include "engine/core/Math.h"
#include "engine/log/Debug.h"

namespace {
// Short and bounded: an untrusted value is never dumped whole.
std::string Describe(const nlohmann::json& value) {
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " elements";
    // What is left here is a number, a boolean or null, whose text is short.
    if (!value.is_string()) return value.dump();
    const std::string& text = value.get_ref<const std::string&>();
    // The replace handler matters because dump throws on invalid UTF-8 by default, and a log line
    // must not end the load.
    if (text.size() <= 40)
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The cut is made at 40 bytes and may split a multi-byte character; the replace handler covers
    // that broken tail too.
    return nlohmann::json(text.substr(0, 40)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "...";
}
// Returned by reference so that a Tally can install itself and later restore the previous one.
// Being per thread, loads on different threads do not count each other's problems.
JsonRead::Tally*& OpenTally() {
    thread_local JsonRead::Tally* open = nullptr;
    return open;
}
}  // namespace

// Tallies form a stack through outer, so they must be destroyed in reverse order of creation, as
// local variables are.
JsonRead::Tally::Tally() : outer(OpenTally()) { OpenTally() = this; }

JsonRead::Tally::~Tally() { OpenTally() = outer; }

void JsonRead::Problem(const std::string& line) {
    // The count is not passed on to the outer Tally: a problem logged inside a nested one is
    // missing from the enclosing total.
    if (Tally* tally = OpenTally()) ++tally->count;
    engine::Debug::LogWarning(line);
}

const JsonRead::json* JsonRead::Field(const json& obj, std::string_view key, std::string_view context) {
    if (!obj.is_object()) {
        Problem("[DATA] " + std::string(context) + ": expected an object, got " + Describe(obj));
        return nullptr;
    }
    auto it = obj.find(key);
    // The pointer refers into obj and is valid only while that document lives unchanged. A member
    // holding null is still present, so readers report it as a wrong type.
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
    Problem("[DATA] " + std::string(context) + "." + std::string(key) + ": expected " +
            std::string(expected) + ", got " + Describe(value) + "; default kept");
}

void JsonRead::Unknown(std::string_view key, const json& value, std::string_view context) {
    Problem("[DATA] " + std::string(context) + "." + std::string(key) + ": unknown value " + Describe(value) +
            "; default kept");
}

bool JsonRead::InRange(const json& v) {
    // Unsigned values come first because is_number_integer accepts them too. Read as long long,
    // 18446744073709551615 would turn into -1 and pass the signed test.
    if (v.is_number_unsigned())
        return v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    if (!v.is_number_integer()) return false;
    const long long n = v.get<long long>();
    return n >= INT_MIN && n <= INT_MAX;
}

bool JsonRead::IsObject(const json& v, std::string_view context) {
    if (v.is_object()) return true;
    Problem("[DATA] " + std::string(context) + ": expected an object, got " + Describe(v) +
            "; entry dropped");
    return false;
}

void JsonRead::Int(const json& obj, std::string_view key, int& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    // The JSON type decides, not the value: 3 is accepted, but 3.0 is stored as a float and
    // rejected.
    if (!v->is_number_integer()) return WrongType(key, "an integer", *v, context);
    if (!InRange(*v)) return WrongType(key, "a 32-bit integer", *v, context);
    out = static_cast<int>(v->get<long long>());
}

void JsonRead::Float(const json& obj, std::string_view key, float& out, std::string_view context) {
    const json* v = Field(obj, key, context);
    if (!v) return;
    // Integers pass here as well, so 3 is read as 3.0.
    if (!v->is_number()) return WrongType(key, "a number", *v, context);
    const auto f = engine::Mathf::ToFloat(v->get<double>());
    if (!f) return WrongType(key, "a number within float range", *v, context);
    out = *f;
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
