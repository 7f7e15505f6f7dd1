#pragma once
#include <cstddef>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

// One thing a session did to the game at the start of a frame: an event for Input's queue, a change of
// the application's focus or pause, of the wall clock or of the window's size; or the text the game got
// when it read the clipboard (at the frame it read it in).
struct SessionEvent {
    enum class Kind { INPUT, FOCUS, PAUSE, CLOCK_SET, CLOCK_ADVANCE, RESIZE, CLIPBOARD };
    // The most of a clipboard's text the game reads, and of an argument a record keeps.
    static constexpr size_t MAX_TEXT_BYTES = 64u << 10;
    int frame = 0;  // the frame it comes before (the first frame is 1)
    Kind kind = Kind::INPUT;
    InputEvent input{InputEventKind::CANCEL_ALL};  // INPUT (position in screen pixels)
    bool on = false;                               // FOCUS: focused; PAUSE: paused
    long long seconds = 0;                         // CLOCK_SET: since 1970 (UTC); CLOCK_ADVANCE: by
    int width = 0, height = 0;                     // RESIZE: the screen in pixels
    std::string text;                              // CLIPBOARD: what the read got
};

}  // namespace engine
