/*
 * Collects a running session into a SessionRecord and writes it to a file. Start copies the data
 * folder's files and installs two observers, which add events as they happen; EndFrame adds the
 * step and now and then a hash of the state; Finish stops the observers, trims the events and
 * writes the text. The recorder and the observers share one record, but the observers hold it
 * weakly. Start must come before the first frame and EndFrame after each one, since events take
 * their frame from Time and steps are counted here.
 */
#include "engine/script/SessionRecorder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/SessionEvents.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// The files a record starts from: the data folder's own, not a write's leftover temp file.
bool Kept(const std::filesystem::directory_entry& entry) {
    // is_regular_file follows a link to its target, so links need the separate test. The search
    // matches ".tmp" anywhere in the name, not just at its end.
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && !entry.is_symlink() && name.find(".tmp") == std::string::npos;
}
}  // namespace

SessionRecorder::SessionRecorder() = default;
// Takes the observers away even when Finish was not called; the record is then dropped unwritten.
SessionRecorder::~SessionRecorder() { Stop(); }

// The state as JSON on a single line. Checkpoints hash this text and the record ends with it, so a
// comparison needs the same text from the same call.
std::string SessionRecorder::StateLine() { return ScriptRunner().State().dump(); }

// The header supplies everything known before the first frame. On failure no observer is installed
// and the member record is left as it was.
bool SessionRecorder::Start(const SessionRecord& header, const std::filesystem::path& dataDir,
                            std::string& error) {
    if (header.arguments.size() > SessionRecord::MAX_ARGUMENTS) {
        error = "more than " + std::to_string(SessionRecord::MAX_ARGUMENTS) + " arguments to keep";
        return false;
    }
    // The same limit that reading applies to arguments, checked now so that a session is not
    // played to its end and then refused.
    for (const auto& a : header.arguments)
        if (a.size() > SessionEvent::MAX_TEXT_BYTES) {
            error = "an argument of " + std::to_string(a.size()) + " bytes, more than a record keeps (" +
                    std::to_string(SessionEvent::MAX_TEXT_BYTES) + ")";
            return false;
        }
    auto rec = std::make_shared<SessionRecord>(header);
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    // With ec passed, a folder that cannot be opened gives an empty loop instead of an exception,
    // and the record starts without files.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec))
        if (Kept(entry)) paths.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the same folder give the same
    // record.
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        const std::string name = p.filename().string();
        if (!SessionRecord::SafeFileName(name)) {
            Debug::LogWarning("[Replay] " + name + " left out of the record: not a plain file name");
            continue;
        }
        // Tested before adding, so 32 files fit and the next one with a plain name fails the
        // start. Names left out above do not count.
        if (rec->files.size() == SessionRecord::MAX_FILES) {
            error = "the data folder holds more than " + std::to_string(SessionRecord::MAX_FILES) + " files";
            return false;
        }
        std::string why;
        auto bytes = FileUtil::ReadAll(p, SessionRecord::MAX_FILE_BYTES, &why);
        if (!bytes) {
            error = "cannot keep " + p.string() + ": " + why;
            return false;
        }
        rec->files.push_back({name, std::move(*bytes)});
    }
    record = rec;
    // An observer that outlives the recorder finds the pointer empty and does nothing.
    std::weak_ptr<SessionRecord> weak = rec;
    // Whatever comes before frame N runs while N - 1 frames have run.
    Input::SetObserver([weak](const InputEvent& in) {
        if (auto r = weak.lock()) {
            SessionEvent e;
            e.frame = Time::frameCount() + 1;
            e.input = in;
            r->events.push_back(e);
        }
    });
    SessionEvents::SetObserver([weak](const SessionEvent& given) {
        if (auto r = weak.lock()) {
            // The message arrives without its frame, so a copy is stamped. For a clipboard read
            // the largest of three values keeps the list in order: if ten frames have run and a
            // key was just stamped 11, a read now gets 11 and not 10, which FromText would refuse
            // as out of order.
            SessionEvent e = given;
            e.frame = Time::frameCount() + 1;
            // A read of the clipboard belongs to the frame that runs it (or, between frames, the last
            // one): the replay feeds its text before that frame, so the read finds it waiting.
            if (e.kind == SessionEvent::Kind::CLIPBOARD)
                e.frame = std::max({1, Time::frameCount(), r->events.empty() ? 1 : r->events.back().frame});
            r->events.push_back(std::move(e));
        }
    });
    return true;
}

// Call once after each frame, while Time still holds that frame's step.
void SessionRecorder::EndFrame() {
    if (!record) return;
    record->steps.push_back(Time::unscaledDeltaTime());
    // Counted after the push, so the first frame is 1; checkpoints fall on frames 60, 120 and so
    // on.
    const int frame = static_cast<int>(record->steps.size());
    if (frame % SessionRecord::CHECKPOINT_EVERY == 0)
        record->checkpoints.push_back({frame, SessionRecord::Hash(StateLine())});
}

// Leaves the record in place, because Finish still needs it afterwards. A second call, as from the
// destructor after Finish, just clears the observers again.
void SessionRecorder::Stop() {
    if (!record) return;
    Input::SetObserver({});
    SessionEvents::SetObserver({});
}

bool SessionRecorder::Finish(const std::filesystem::path& file, std::string& error) {
    if (!record) return error = "nothing was recorded", false;
    // Observers go first, so that nothing is added while the list is trimmed and written.
    Stop();
    SessionRecord& rec = *record;
    const int frames = static_cast<int>(rec.steps.size());
    // What came after the last frame (a quit's own events) never ran.
    rec.events.erase(std::remove_if(rec.events.begin(), rec.events.end(),
                                    [frames](const SessionEvent& e) { return e.frame > frames; }),
                     rec.events.end());
    rec.finalState = StateLine();
    // FromText demands at least one frame, so an empty session is not written.
    if (frames < 1) return error = "no frame ran", false;
    // Checked before the text is built, which spares the work for a session that cannot be kept.
    if (frames > SessionRecord::MAX_FRAMES || rec.events.size() > SessionRecord::MAX_EVENTS)
        return error = "the session is longer than a record holds (" + std::to_string(frames) + " frames, " +
                       std::to_string(rec.events.size()) + " events)",
               false;
    const std::string text = rec.ToText();
    // The size is known only once the text exists; Read applies the same limit.
    if (text.size() > SessionRecord::MAX_BYTES)
        return error = "the record would take " + std::to_string(text.size()) + " bytes, more than " +
                       std::to_string(SessionRecord::MAX_BYTES),
               false;
    std::string why;
    if (!FileUtil::WriteAtomic(file, text, &why))
        return error = "cannot write " + file.string() + ": " + why, false;
    return true;
}

}  // namespace engine
