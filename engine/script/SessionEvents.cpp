#include "engine/script/SessionEvents.h"

#include "engine/audio/AudioSystem.h"
#include "engine/loop/Runtime.h"

namespace engine {

namespace {
SessionEvents::Observer& Watcher() {
    static SessionEvents::Observer observer;
    return observer;
}

void Tell(SessionEvent::Kind kind, bool on, long long seconds) {
    if (!Watcher()) return;
    SessionEvent e;
    e.kind = kind;
    e.on = on;
    e.seconds = seconds;
    Watcher()(e);
}
}  // namespace

void SessionEvents::Focus(bool focused) {
    Tell(SessionEvent::Kind::FOCUS, focused, 0);
    Runtime::BroadcastApplicationFocus(focused);
}

void SessionEvents::Pause(bool paused) {
    Tell(SessionEvent::Kind::PAUSE, paused, 0);
    AudioSystem::SetPaused(paused);
    Runtime::BroadcastApplicationPause(paused);
}

void SessionEvents::SetClock(Clock::TimePoint t) {
    Tell(SessionEvent::Kind::CLOCK_SET, false, Clock::ToSeconds(t));
    Clock::Set(t);
}

bool SessionEvents::AdvanceClock(std::chrono::seconds by) {
    Tell(SessionEvent::Kind::CLOCK_ADVANCE, false, by.count());
    return Clock::Advance(by);
}

void SessionEvents::SetObserver(Observer observer) { Watcher() = std::move(observer); }

}  // namespace engine
