/*
 * Checks that a played session can be kept as text, read back exactly and replayed frame by frame.
 * The first tests build a record in memory and send it through ToText and FromText, both intact
 * and damaged on purpose. The recorder tests play real frames: Start, then Runtime::Frame followed
 * by EndFrame for each frame, then Finish, whose file SessionRecord::Read loads for a
 * SessionReplay. A replay supplies each frame's step through BeforeFrame and compares checkpoints
 * in AfterFrame. Engine state is global, so a test that plays twice calls Runtime::Reset in
 * between.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/script/SessionEvents.h"
#include "engine/script/SessionRecord.h"
#include "engine/script/SessionRecorder.h"
#include "engine/script/SessionReplay.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing::HasSubstr;
using testing_support::EngineFixture;

namespace {

// Leaves the event's own kind at its default, which stands for input. The source tells pointers
// apart and is left at 0 where it does not matter.
SessionEvent Pointer(int frame, InputEventKind kind, float x, float y, bool mouse, int64_t source = 0) {
    SessionEvent e;
    e.frame = frame;
    e.input = InputEvent(kind);
    e.input.position = {x, y};
    e.input.mouse = mouse;
    e.input.source = source;
    return e;
}

// The flag has a meaning for focus and pause, the seconds for the two clock kinds; the other kinds
// leave both at their defaults.
SessionEvent Message(int frame, SessionEvent::Kind kind, bool on, long long seconds = 0) {
    SessionEvent e;
    e.frame = frame;
    e.kind = kind;
    e.on = on;
    e.seconds = seconds;
    return e;
}

// A record with one of every kind of event, awkward positions and steps included.
SessionRecord Sample() {
    SessionRecord r;
    r.version = "exe-0123";
    // The largest 64-bit unsigned value. It fits neither a signed integer nor a double without
    // loss, so a reader that goes through either of them is caught.
    r.seed = 18446744073709551615ull;
    r.width = 540;
    r.height = 1170;  // taller than 16:9: the canvas follows the screen's height
    r.scene = "Game";
    r.clock = 1798761600;
    // The length is given because the first byte is a zero, at which a plain C string would end:
    // three raw bytes and seven characters make 10.
    r.files = {{"GameData.dat", std::string("\0\x01\xff{\"a\":1}", 10)}, {"settings.json", "{}"}};
    // Seven steps make seven frames, the last one that an event or a checkpoint below may name.
    // The equal steps at the front can be written as a run; the odd ones and the zero stand alone.
    r.steps = {0.016666668f, 0.016666668f, 0.016666668f, 0.0171234f, 0.3333333f, 0.0f, 0.016666668f};
    r.events.push_back(Pointer(1, InputEventKind::POINTER_DOWN, 123.456789f, 1000.1f, true));
    r.events.push_back(Pointer(1, InputEventKind::POINTER_MOVE, 0.1f, 1169.99f, true));
    // The source is -2^62, far outside 32 bits, and the position lies just inside two edges of the
    // screen.
    r.events.push_back(
        Pointer(2, InputEventKind::POINTER_UP, 539.9999f, 0.0001f, false, -(int64_t(1) << 62)));
    SessionEvent key;
    key.frame = 3;
    key.input = InputEvent(InputEventKind::KEY_DOWN);
    key.input.key = KeyCode::ESCAPE;
    r.events.push_back(key);
    // This is events[4], which the test of broken files changes by index, so an event added before
    // it would shift that test to the wrong one.
    SessionEvent button = Pointer(3, InputEventKind::MOUSE_DOWN, 10, 20, true);
    button.input.button = 2;
    r.events.push_back(button);
    r.events.push_back(Pointer(4, InputEventKind::CANCEL_ALL, 0, 0, false));
    r.events.push_back(Message(4, SessionEvent::Kind::FOCUS, false));
    r.events.push_back(Message(5, SessionEvent::Kind::PAUSE, true));
    // The earliest time a record may hold: the test of broken files takes one second off it and
    // expects a refusal.
    r.events.push_back(Message(6, SessionEvent::Kind::CLOCK_SET, false, -2208988800LL));
    r.events.push_back(Message(7, SessionEvent::Kind::CLOCK_ADVANCE, false, -86400));
    // The resize falls in the middle of frame 7, so events of one frame must keep their order:
    // what follows is measured on the new screen.
    SessionEvent resize = Message(7, SessionEvent::Kind::RESIZE, false);
    resize.width = 1080;
    resize.height = 2400;
    r.events.push_back(resize);
    // A position on the new screen, written in its own canvas pixels.
    r.events.push_back(Pointer(7, InputEventKind::POINTER_DOWN, 1079.5f, 2399.25f, true));
    // What the clipboard held may be any bytes, none at all included.
    SessionEvent paste = Message(7, SessionEvent::Kind::CLIPBOARD, false);
    // Eight bytes with a zero among them, hence the explicit length. 0xff is not valid UTF-8, and
    // the quote and the line break would need escaping in JSON.
    paste.text = std::string("AQIC\xff\0\"\n", 8);
    r.events.push_back(paste);
    // The two clipboard events must stay the last ones, because the test of older records removes
    // them with two pop_back calls.
    paste.text.clear();
    r.events.push_back(paste);
    // The last argument is not valid UTF-8: 0xc3 opens a two-byte sequence that 0x28 cannot
    // continue.
    r.arguments = {"--castle", "AQICAAEBZAoBAAEBARQBAMvJBuk", std::string("\xc3\x28", 2)};
    // The first hash uses the top bit. The second is small, so it is written with leading zeros to
    // 16 digits, a form the test of broken files searches for.
    r.checkpoints = {{3, 0xfedcba9876543210ull}, {7, 1}};
    r.finalState = "{\"scene\":\"Game\"}";
    return r;
}

std::string Repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// Compares bytes because == calls 0.0 and -0.0 equal, while a replay has to feed back exactly the
// values that were recorded.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SessionRecord, ComesBackFromItsTextBitForBit) {
    const SessionRecord r = Sample();
    std::string error;
    auto back = SessionRecord::FromText(r.ToText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->version, r.version);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->width, r.width);
    EXPECT_EQ(back->height, r.height);
    EXPECT_EQ(back->scene, r.scene);
    EXPECT_EQ(back->clock, r.clock);
    EXPECT_EQ(back->arguments, r.arguments);
    ASSERT_EQ(back->files.size(), 2u);
    EXPECT_EQ(back->files[0].bytes, r.files[0].bytes);
    ASSERT_EQ(back->steps.size(), r.steps.size());
    for (size_t i = 0; i < r.steps.size(); ++i) EXPECT_TRUE(SameBits(back->steps[i], r.steps[i])) << i;
    ASSERT_EQ(back->events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        // Fields that a kind does not use are compared as well, so reading must leave them at the
        // values a new event has.
        const SessionEvent &a = back->events[i], &b = r.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.on, b.on) << i;
        EXPECT_EQ(a.seconds, b.seconds) << i;
        EXPECT_EQ(a.width, b.width) << i;
        EXPECT_EQ(a.height, b.height) << i;
        EXPECT_EQ(a.text, b.text) << i;
        if (a.kind != SessionEvent::Kind::INPUT) continue;
        EXPECT_EQ(a.input.kind, b.input.kind) << i;
        EXPECT_EQ(a.input.mouse, b.input.mouse) << i;
        EXPECT_EQ(a.input.source, b.input.source) << i;
        EXPECT_EQ(a.input.key, b.input.key) << i;
        EXPECT_EQ(a.input.button, b.input.button) << i;
        // A key press and a cancel have no position to bring back.
        if (a.input.kind == InputEventKind::CANCEL_ALL || a.input.kind == InputEventKind::KEY_DOWN) continue;
        // Written in canvas pixels, read back to the very screen position.
        EXPECT_TRUE(SameBits(a.input.position.x, b.input.position.x)) << i;
        EXPECT_TRUE(SameBits(a.input.position.y, b.input.position.y)) << i;
    }
    ASSERT_EQ(back->checkpoints.size(), 2u);
    EXPECT_EQ(back->checkpoints[0].hash, 0xfedcba9876543210ull);
    EXPECT_EQ(back->finalState, r.finalState);
}

TEST(SessionRecord, PositionsAreWrittenInCanvasPixels) {
    SessionRecord r = Sample();
    r.width = 540;
    r.height = 960;
    SessionEvent resize = Message(2, SessionEvent::Kind::RESIZE, false);
    resize.width = 1080;
    resize.height = 1920;
    // Both pointer events have the same screen position, so only the resize between them can make
    // the written numbers differ.
    r.events = {Pointer(1, InputEventKind::POINTER_DOWN, 270, 960, true), resize,
                Pointer(2, InputEventKind::POINTER_UP, 270, 960, true)};
    const std::string text = r.ToText();
    // On 540x960 a screen pixel is two canvas pixels, and y is counted from the top: x = 270 * 2 =
    // 540, y = (960 - 960) * 2 = 0. On 1080x1920 the factor is 1: x = 270, y = 1920 - 960 = 960.
    EXPECT_THAT(text, HasSubstr("[1,\"down\",540.0,0.0,\"mouse\"]"));
    // After a resize, in canvas pixels of the new screen.
    EXPECT_THAT(text, HasSubstr("[2,\"up\",270.0,960.0,\"mouse\"]"));
}

// A record made before the arguments and the clipboard were kept still reads, with neither.
TEST(SessionRecord, AnOlderRecordWithoutArgumentsReads) {
    SessionRecord r = Sample();
    r.arguments.clear();
    r.events.pop_back();
    r.events.pop_back();
    std::string text = r.ToText();
    // The comma belongs to the removed text, so what is left is still valid JSON.
    const std::string field = "\"arguments\":[],";
    ASSERT_NE(text.find(field), std::string::npos);
    text.erase(text.find(field), field.size());
    std::string error;
    auto back = SessionRecord::FromText(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->arguments.empty());
    EXPECT_EQ(back->events.size(), r.events.size());
    // Writing the record again puts the empty list back, so the text equals the one from before
    // the field was cut out.
    EXPECT_EQ(back->ToText(), r.ToText());
}

// Every file a record can be spoiled into is refused whole, saying why.
TEST(SessionRecord, RefusesBrokenAndHostileFiles) {
    const std::string good = Sample().ToText();
    // Changes the first match only. A text that is not found fails the test, otherwise a change of
    // the format would leave the record undamaged and the case would check nothing.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    SessionRecord withButton = Sample();
    // Set in the record and not in the text: ToText writes the 7 as it is, so refusing it is up to
    // the reader.
    withButton.events[4].input.button = 7;
    const std::string badButton = withButton.ToText();
    struct Case {
        // The expected reason is part of each case, so a file refused by some other check does not
        // pass.
        std::string name, text, why;
    };
    // Several cases sit just past a limit. The sample has 3 arguments, so 14 more make 17 of at
    // most 16. The long clipboard text is (65536 + 3) / 3 * 4 = 87384 characters, which decode to
    // 65538 bytes, two too many. A step written as a pair is a value and its number of frames, so
    // [0.1,2000000] claims two million frames.
    const std::vector<Case> cases = {
        {"empty", "", "not valid JSON"},
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"cut after an event", good.substr(0, good.rfind('\n', good.size() - 5)), "cut short"},
        {"not an object", "[1,2,3]", "not a recorded session"},
        {"another format", replaced("\"parapet-session\":1", "\"parapet-session\":2"), "another format"},
        {"too deep", std::string(100, '[') + std::string(100, ']'), "nested deeper"},
        {"too large", std::string(SessionRecord::MAX_BYTES + 1, ' '), "larger than"},
        {"no steps", replaced("\"steps\":", "\"stops\":"), "\"steps\" is missing"},
        {"fewer steps than frames", replaced("\"frames\":7", "\"frames\":8"), "cut short"},
        {"too many frames", replaced("\"frames\":7", "\"frames\":1000001"), "\"frames\""},
        {"a run too long", replaced("\"steps\":[", "\"steps\":[[0.1,2000000],"), "frame count"},
        {"a negative step", replaced("\"steps\":[", "\"steps\":[-0.5,"), "a frame's step"},
        {"events out of order", replaced("[2,\"up\"", "[5,\"up\""), "out of order"},
        {"an event before the first frame", replaced("[1,\"down\"", "[0,\"down\""), "an event's frame"},
        {"an event past the last frame", replaced("[7,\"clock-advance\"", "[8,\"clock-advance\""),
         "an event's frame"},
        {"an unknown event", replaced("\"pause\"", "\"explode\""), "unknown event kind"},
        {"a pointer without its source", replaced(",\"mouse\"]", "]"), "takes 3 values"},
        {"a pointer far off screen", replaced("[1,\"down\",", "[1,\"down\",1e300,0,\"mouse\"],[1,\"down\","),
         "a pointer's x"},
        {"a key that is not one", replaced("\"escape\"", "\"hyper\""), "key name"},
        {"a clock off the calendar", replaced("-2208988800", "-2208988801"), "clock-set"},
        {"a mouse button that is not one", badButton, "a mouse button"},
        {"a file name with a path", replaced("\"settings.json\"", "\"../settings.json\""), "plain file name"},
        {"a file twice", replaced("\"settings.json\"", "\"GameData.dat\""), "there twice"},
        {"a file not in base64", replaced("\"e30=\"", "\"e3$=\""), "not valid base64"},
        {"checkpoints out of order", replaced("[7,\"0000000000000001\"]", "[2,\"0000000000000001\"]"),
         "out of order"},
        {"a short hash", replaced("\"0000000000000001\"", "\"1\""), "16 hexadecimal"},
        {"a window too small", replaced("[540,1170]", "[10,1170]"), "width"},
        {"a resize too large", replaced("\"resize\",1080,2400", "\"resize\",1080,24000"),
         "a resize's height"},
        {"a negative seed", replaced("18446744073709551615", "-1"), "\"seed\""},
        {"a clipboard text not in base64", replaced("\"clipboard\",\"\"", "\"clipboard\",\"A$==\""),
         "not valid base64"},
        {"a clipboard text that is not a text", replaced("\"clipboard\",\"\"", "\"clipboard\",7"), "base64"},
        {"a clipboard without its text", replaced("\"clipboard\",\"\"", "\"clipboard\""), "takes 1 values"},
        {"a clipboard text too long",
         replaced("\"clipboard\",\"\"",
                  "\"clipboard\",\"" + std::string((SessionEvent::MAX_TEXT_BYTES + 3) / 3 * 4, 'A') + "\""),
         "at most 65536 bytes"},
        {"arguments not a list", replaced("\"arguments\":[", "\"arguments\":7,\"no\":["), "\"arguments\""},
        {"an argument not in base64", replaced("\"arguments\":[", "\"arguments\":[\"!\","), "an argument"},
        {"too many arguments", replaced("\"arguments\":[", "\"arguments\":[" + Repeated("\"QQ==\",", 14)),
         "more than 16 arguments"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SessionRecord::FromText(c.text, error)) << c.name;
        EXPECT_THAT(error, HasSubstr(c.why)) << c.name;
    }
}

TEST(SessionRecord, AFileMustBeARegularFile) {
    std::string error;
    // The device has no end, so it must be refused by its type and not after an attempt to read it
    // whole.
    EXPECT_FALSE(SessionRecord::Read("/dev/zero", error));
    EXPECT_THAT(error, HasSubstr("not a regular file"));
    EXPECT_FALSE(SessionRecord::Read("/nonexistent/record", error));
}

class SessionRecorderTest : public EngineFixture {};

TEST_F(SessionRecorderTest, KeepsTheDataFolderTheEventsAtTheirFramesAndReplaysThem) {
    const auto dir = dataDir;
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete on disk before the recorder starts.
        std::ofstream(dir / "GameData.dat") << "saved";
        std::ofstream(dir / "GameData.dat.tmp.ab12") << "half a write";
    }
    SessionRecord header;
    header.width = 1080;
    header.height = 1920;
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(header, dir, error)) << error;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    Input::HandleEvent(down);  // before frame 1
    for (int i = 0; i < 60; ++i) {
        if (i == 30) SessionEvents::Pause(true);  // before frame 31
        Runtime::Frame(1.0f / 50);
        // Closes the frame just run, and has to follow each Runtime::Frame. Input that comes after
        // it belongs to the next frame.
        recorder.EndFrame();
    }
    // The record is written into the very folder it describes, yet it must not appear among the
    // recorded files.
    const auto file = dir / "session.rec";
    ASSERT_TRUE(recorder.Finish(file, error)) << error;
    auto rec = SessionRecord::Read(file, error);
    ASSERT_TRUE(rec) << error;
    ASSERT_EQ(rec->files.size(), 1u);  // not the temp file
    EXPECT_EQ(rec->files[0].bytes, "saved");
    EXPECT_EQ(rec->steps.size(), 60u);
    ASSERT_EQ(rec->events.size(), 2u);
    // Frames count from 1, and an event bears the number of the frame it came before: the press
    // came before the first, the pause after 30 frames and so before the 31st.
    EXPECT_EQ(rec->events[0].frame, 1);
    EXPECT_TRUE(rec->events[0].input.mouse);
    EXPECT_EQ(rec->events[1].frame, 31);
    EXPECT_EQ(rec->events[1].kind, SessionEvent::Kind::PAUSE);
    // Sixty frames give one checkpoint, at the last of them.
    ASSERT_EQ(rec->checkpoints.size(), 1u);
    EXPECT_EQ(rec->checkpoints[0].frame, 60);

    // Only into a folder without files: a replay never writes over a player's data.
    SessionReplay replay(*rec);
    EXPECT_FALSE(replay.RestoreData(dir, error));
    EXPECT_THAT(error, HasSubstr("not empty"));
    // This folder does not exist yet; restoring is expected to create it.
    const auto fresh = dir / "fresh";
    ASSERT_TRUE(replay.RestoreData(fresh, error)) << error;
    std::ifstream in(fresh / "GameData.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "saved");
}

// A paste: the recorder keeps the text the game read at the frame that read it; the replay hands that
// text to the same read, whatever the clipboard holds then, and the session ends the same.
TEST_F(SessionRecorderTest, TheClipboardAPasteReadIsRecordedAndGivenBack) {
    std::vector<std::string> got;
    // Kept as a function because Runtime::Reset drops the hooks, so the same reads have to be set
    // up again for the replay.
    auto pasteAtFrames3And5 = [&got] {
        Runtime::AddHook(FramePhase::PRE_FRAME, [&got] {
            // The frame count already includes the frame about to run, so these reads are recorded
            // at frames 3 and 5.
            if (Time::frameCount() == 3 || Time::frameCount() == 5) got.push_back(Clipboard::GetText());
        });
    };
    pasteAtFrames3And5();
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(SessionRecord{}, dataDir, error)) << error;
    for (int i = 0; i < 6; ++i) {
        // Frames 1 to 4 find the text and frames 5 and 6 find nothing: i = 2 is frame 3, i = 4 is
        // frame 5.
        Clipboard::SetText(i < 4 ? "AQICAAEBZAoBAAEBARQBAMvJBuk" : "");
        Runtime::Frame(1.0f / 60);
        recorder.EndFrame();
    }
    const auto file = dataDir / "paste.rec";
    ASSERT_TRUE(recorder.Finish(file, error)) << error;
    auto rec = SessionRecord::Read(file, error);
    ASSERT_TRUE(rec) << error;
    // Six writes but two events: what is recorded is a read, not a change of the clipboard.
    ASSERT_EQ(rec->events.size(), 2u);
    EXPECT_EQ(rec->events[0].kind, SessionEvent::Kind::CLIPBOARD);
    EXPECT_EQ(rec->events[0].frame, 3);
    EXPECT_EQ(rec->events[0].text, "AQICAAEBZAoBAAEBARQBAMvJBuk");
    EXPECT_EQ(rec->events[1].frame, 5);
    // An empty read is kept too. Without it the replay could not tell frame 5 from a frame with no
    // recorded read, and the platform's text would get in.
    EXPECT_EQ(rec->events[1].text, "");

    const std::vector<std::string> recorded = got;
    got.clear();
    Runtime::Reset();
    pasteAtFrames3And5();
    // Differs from both recorded texts, so a replay that read the real clipboard would show up in
    // the comparison.
    Clipboard::SetText("what another session left");
    SessionReplay replay(*rec);
    while (!replay.done()) Runtime::Frame(replay.BeforeFrame());
    EXPECT_EQ(got, recorded);
    // Past the recorded reads the clipboard is the platform's again.
    EXPECT_EQ(Clipboard::GetText(), "what another session left");
    // The clipboard is shared, so it is left empty for the tests that follow.
    Clipboard::SetText("");
}

// A clipboard far larger than anything the game takes is read cut, with a line saying so, and the cut
// text is one a record keeps.
TEST_F(SessionRecorderTest, AHugeClipboardIsReadCut) {
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(SessionRecord{}, dataDir, error)) << error;
    Clipboard::SetText(std::string(SessionEvent::MAX_TEXT_BYTES + 10, 'A'));
    LogCapture log;
    Runtime::Frame(1.0f / 60);
    // Read after frame 1 has run but before EndFrame, so the read is still recorded. 65546 bytes
    // come back as 65536.
    EXPECT_EQ(Clipboard::GetText().size(), SessionEvent::MAX_TEXT_BYTES);
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "only the first 65536"));
    recorder.EndFrame();
    const auto file = dataDir / "huge.rec";
    ASSERT_TRUE(recorder.Finish(file, error)) << error;
    auto rec = SessionRecord::Read(file, error);
    ASSERT_TRUE(rec) << error;
    // The event must hold the cut text: FromText refuses a clipboard text above the limit, and the
    // whole record with it.
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->events[0].text.size(), SessionEvent::MAX_TEXT_BYTES);
    Clipboard::SetText("");
}

// Arguments beyond what a record reads back are refused at the start, not found out at the replay.
TEST_F(SessionRecorderTest, RefusesArgumentsARecordCannotKeep) {
    struct Case {
        std::vector<std::string> arguments;
        const char* why;
    };
    // One case is over the limit on the number of arguments, 17 of 16, the other over the size of
    // a single one, by one byte.
    const std::vector<Case> cases = {
        {std::vector<std::string>(SessionRecord::MAX_ARGUMENTS + 1, "--castle"), "more than 16 arguments"},
        {{"--castle", std::string(SessionEvent::MAX_TEXT_BYTES + 1, 'A')}, "more than a record keeps"},
    };
    for (const Case& c : cases) {
        SessionRecord header;
        header.arguments = c.arguments;
        SessionRecorder recorder;
        std::string error;
        EXPECT_FALSE(recorder.Start(header, dataDir, error));
        EXPECT_THAT(error, HasSubstr(c.why));
    }
}

TEST_F(SessionRecorderTest, AReplayStopsAtTheFirstCheckpointThatDiffers) {
    SessionRecord rec;
    rec.steps.assign(180, 1.0f / 60);
    // The state of a fresh engine at frame 60 is known; frame 120's is not what was recorded.
    rec.checkpoints = {{60, 0}, {120, 0}};
    // This first run only finds out the state at frame 60. It does not call AfterFrame, so the
    // placeholder hashes are not compared.
    SessionReplay probe(rec);
    for (int i = 0; i < 60; ++i) Runtime::Frame(probe.BeforeFrame());
    // Has to be taken before the reset, while the engine still stands at frame 60.
    rec.checkpoints[0].hash = SessionRecord::Hash(SessionRecorder::StateLine());
    Runtime::Reset();

    SessionReplay replay(rec);
    int departed = 0;
    while (!replay.done() && !departed) {
        Runtime::Frame(replay.BeforeFrame());
        // Holds a reason only when a checkpoint differs. Frame 60 must pass in silence, and the
        // loop then ends at 120, well before the 180 recorded steps run out.
        if (auto why = replay.AfterFrame()) {
            EXPECT_THAT(*why, HasSubstr("at frame 120"));
            departed = Time::frameCount();
        }
    }
    EXPECT_EQ(departed, 120);
}

}  // namespace
