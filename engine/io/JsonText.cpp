/*
 * Bounds text by size and bracket nesting in a plain scan before nlohmann's recursive-looking
 * structures are built from it. Parse rejects oversized text first, then calls Depth, and only
 * then runs the real parser; each failure yields a discarded value.
 */
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

// `{"a":[1]}` gives 2, while `"[["` gives 0. Once past the limit it returns limit + 1 without
// reading on.
int JsonText::Depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // In `"\\"` the second backslash clears the flag, so the last quote still closes the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json JsonText::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    };
    if (text.size() > MAX_BYTES) return fail("larger than " + std::to_string(MAX_BYTES) + " bytes");
    if (Depth(text) > MAX_DEPTH) return fail("nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON (" + std::to_string(text.size()) + " bytes)");
    return doc;
}

}  // namespace engine
