/*
 * Passes focus, pause, clock and size changes on to the engine and reports each one to a single
 * optional observer. The observer is told before the change is applied, so it sees the state from
 * before. ClipboardRead works the other way round: it settles the text first and then reports
 * exactly what it returns.
 */
#include "engine/script/SessionEvents.h"

#include <deque>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
SessionEvents::Observer& Watcher() {
    static SessionEvents::Observer observer;
    return observer;
}

std::deque<std::string>& ClipboardFeed() {
    static std::deque<std::string> texts;
    return texts;
}

void Tell(SessionEvent::Kind kind, bool on, long long seconds, int width = 0, int height = 0) {
    // Without an observer no event is built. Otherwise `frame` keeps its default 0, as no frame
    // number is known here.
    if (!Watcher()) return;
    SessionEvent e;
    e.kind = kind;
    e.on = on;
    e.seconds = seconds;
    e.width = width;
    e.height = height;
    Watcher()(e);
}
}  // namespace

void SessionEvents::Focus(bool focused) {
    Tell(SessionEvent::Kind::FOCUS, focused, 0);
    Runtime::BroadcastApplicationFocus(focused);
}

void SessionEvents::Pause(bool paused) {
    Tell(SessionEvent::Kind::PAUSE, paused, 0);
    // Audio is switched before the broadcast, so pause handlers run with it already in its new
    // state.
    AudioSystem::SetPaused(paused);
    Runtime::BroadcastApplicationPause(paused);
}

void SessionEvents::SetClock(Clock::TimePoint t) {
    Tell(SessionEvent::Kind::CLOCK_SET, false, Clock::ToSeconds(t));
    Clock::Set(t);
}

bool SessionEvents::AdvanceClock(std::chrono::seconds by) {
    // Reported even when the clock then refuses the jump; only the return value tells the caller.
    Tell(SessionEvent::Kind::CLOCK_ADVANCE, false, by.count());
    return Clock::Advance(by);
}

void SessionEvents::Resize(int width, int height) {
    Tell(SessionEvent::Kind::RESIZE, false, 0, width, height);
    Screen::SetSize(width, height, Screen::dpiScale());
}

std::string SessionEvents::ClipboardRead(std::string found) {
    std::deque<std::string>& feed = ClipboardFeed();
    // Fed texts replace the real clipboard, one per read and oldest first; an empty one counts
    // too.
    if (!feed.empty()) {
        found = std::move(feed.front());
        feed.pop_front();
    }
    if (found.size() > SessionEvent::MAX_TEXT_BYTES) {
        Debug::LogWarning("[Clipboard] the clipboard holds " + std::to_string(found.size()) +
                          " bytes; only the first " + std::to_string(SessionEvent::MAX_TEXT_BYTES) +
                          " are read");
        found.resize(SessionEvent::MAX_TEXT_BYTES);
    }
    if (Watcher()) {
        SessionEvent e;
        e.kind = SessionEvent::Kind::CLIPBOARD;
        // Taken after the cut, so the observer never gets more than MAX_TEXT_BYTES.
        e.text = found;
        Watcher()(e);
    }
    return found;
}

void SessionEvents::FeedClipboard(std::string text) { ClipboardFeed().push_back(std::move(text)); }

void SessionEvents::SetObserver(Observer observer) { Watcher() = std::move(observer); }

}  // namespace engine
