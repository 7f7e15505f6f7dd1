#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// The one way outside JSON text becomes a document: bounded in size and nesting, so a hostile file can
// neither exhaust memory nor overflow the stack of the code that walks the document later.
class JsonText {
  public:
    static constexpr int MAX_DEPTH = 64;
    static constexpr size_t MAX_BYTES = 8u << 20;

    // The document, or a discarded value with `error` (when given) saying why.
    static nlohmann::json Parse(std::string_view text, std::string* error = nullptr);
    // Deepest nesting of arrays and objects in the text (strings skipped); stops counting past `limit`.
    static int Depth(std::string_view text, int limit = MAX_DEPTH);
};

}  // namespace engine
