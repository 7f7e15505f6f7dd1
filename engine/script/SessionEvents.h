#pragma once
#include <chrono>
#include <functional>

#include "engine/script/SessionEvent.h"
#include "engine/time/Time.h"

namespace engine {

// The application's messages a session sends outside Input's queue. The window, scripted sessions and
// replays all go through here, so a recorder sees each once, in order, from where it came.
class SessionEvents {
  public:
    static void Focus(bool focused);
    // Also holds the sound while the game is in the background.
    static void Pause(bool paused);
    static void SetClock(Clock::TimePoint t);
    // False (nothing changes) when the clock would leave the dates the game keeps.
    static bool AdvanceClock(std::chrono::seconds by);
    // The window's new size in pixels (the screen's point scale stays).
    static void Resize(int width, int height);
    // The game read the clipboard, which held `found`: what the read gets is the text a replay fed, when
    // one waits, else `found` (either cut to SessionEvent::MAX_TEXT_BYTES). The observer sees what it got.
    static std::string ClipboardRead(std::string found);
    // A replay's recorded text for the clipboard's next read; texts wait in the order they came.
    static void FeedClipboard(std::string text);

    // Sees each message before it runs (frame left 0); an empty one stops.
    using Observer = std::function<void(const SessionEvent&)>;
    static void SetObserver(Observer observer);
};

}  // namespace engine
