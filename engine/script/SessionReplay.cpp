/*
 * Feeds a recorded session back into the engine frame by frame and reports where the outcome
 * differs. BeforeFrame raises a counter that starts at 0, so recorded frames count from 1, then
 * applies the events stamped with that number and hands back the time step. AfterFrame compares
 * state hashes for the same number. Both walk their lists with cursors that only move forward, so
 * events and checkpoints must be in ascending frame order.
 */
#include "engine/script/SessionReplay.h"

#include "engine/input/Input.h"
#include "engine/io/FileUtil.h"
#include "engine/script/SessionEvents.h"
#include "engine/script/SessionRecorder.h"

namespace engine {

namespace {
void Apply(const SessionEvent& e) {
    switch (e.kind) {
        case SessionEvent::Kind::INPUT:
            Input::Feed(e.input);
            break;
        case SessionEvent::Kind::FOCUS:
            SessionEvents::Focus(e.on);
            break;
        case SessionEvent::Kind::PAUSE:
            SessionEvents::Pause(e.on);
            break;
        case SessionEvent::Kind::CLOCK_SET:
            SessionEvents::SetClock(Clock::FromSeconds(e.seconds));
            break;
        case SessionEvent::Kind::CLOCK_ADVANCE:
            SessionEvents::AdvanceClock(std::chrono::seconds(e.seconds));
            break;
        case SessionEvent::Kind::RESIZE:
            // Only the layout follows: a replay draws nothing, its surface keeps the first size.
            SessionEvents::Resize(e.width, e.height);
            break;
        case SessionEvent::Kind::CLIPBOARD:
            SessionEvents::FeedClipboard(e.text);
            break;
    }
}
}  // namespace

bool SessionReplay::RestoreData(const std::filesystem::path& dir, std::string& error) const {
    std::error_code ec;
    // A failure here needs no check of its own: the iterator below reuses ec and reports a folder
    // that could not be made.
    std::filesystem::create_directories(dir, ec);
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        (void)entry;
        error = "the data folder " + dir.string() + " is not empty; a replay starts from a fresh one";
        return false;
    }
    if (ec) {
        error = "cannot open the data folder " + dir.string() + ": " + ec.message();
        return false;
    }
    // Files written before a failure stay, so another try on the same folder would be refused as
    // not empty.
    for (const auto& f : rec.files) {
        std::string why;
        if (!FileUtil::WriteAtomic(dir / f.name, f.bytes, &why)) {
            error = "cannot write " + (dir / f.name).string() + ": " + why;
            return false;
        }
    }
    return true;
}

float SessionReplay::BeforeFrame() {
    if (done()) return 0;
    ++frame;
    // With events at frames 1, 1 and 3, the first call feeds two, the second none and the third
    // one.
    while (nextEvent < rec.events.size() && rec.events[nextEvent].frame == frame)
        Apply(rec.events[nextEvent++]);
    return rec.steps[static_cast<size_t>(frame - 1)];
}

std::optional<std::string> SessionReplay::AfterFrame() {
    if (nextMark >= rec.checkpoints.size() || rec.checkpoints[nextMark].frame != frame) return std::nullopt;
    // The cursor moves on before the comparison, so a mismatch is reported once and the next
    // checkpoint is still compared.
    const uint64_t want = rec.checkpoints[nextMark++].hash;
    const uint64_t got = SessionRecord::Hash(SessionRecorder::StateLine());
    if (got == want) return std::nullopt;
    return "the replay departs from the record at frame " + std::to_string(frame) + " (state hash " +
           SessionRecord::HashText(got) + ", recorded " + SessionRecord::HashText(want) + ")";
}

std::optional<std::string> SessionReplay::CheckFinal(const std::string& stateLine) const {
    // A record without a final state has nothing to compare and counts as a match.
    if (rec.finalState.empty() || stateLine == rec.finalState) return std::nullopt;
    return "the replay departs from the record after its last frame, " + std::to_string(frame) +
           ": the final state differs";
}

}  // namespace engine
