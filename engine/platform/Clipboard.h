#pragma once
#include <string>

namespace engine {

// The system clipboard's text; where the platform has none (headless, no video), one kept in the process.
class Clipboard {
  public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace engine
