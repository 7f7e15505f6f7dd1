#pragma once
#include <string>

namespace engine {

// The system clipboard's text; where the platform has none (headless, no video), one kept in the process.
class Clipboard {
  public:
    // What a session records and a replay gives back (SessionEvents::ClipboardRead), at most
    // SessionEvent::MAX_TEXT_BYTES.
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace engine
