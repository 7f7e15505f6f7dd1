/*
 * Turns a recorded session into JSON text and back, and refuses text that breaks a limit with a
 * reason. Writing goes from ToText through EventJson and StepsJson; reading goes from Read to
 * FromText, which checks values with a Reader and keeps the first thing that went wrong. Both
 * directions share the key and kind names, the base64 alphabet and the Canvas conversion, so a
 * change to one side needs the same change on the other. Events must be handled in order both
 * ways, because a resize changes the Canvas that later pointer positions are converted with.
 */
#include "engine/script/SessionRecord.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/io/FileUtil.h"
#include "engine/io/JsonText.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
using json = nlohmann::json;

// The key that marks a document as a session; its value is the format number, which FromText
// checks before it looks at the other fields.
constexpr const char* MAGIC = "parapet-session";
// Far outside any screen, and still exact when canvas and screen pixels convert into each other.
constexpr double MAX_COORD = 1e6;
// Limit in bytes, not characters, for the version and the scene name.
constexpr size_t MAX_TEXT = 256;

// A character's place here is its 6-bit value: ToBase64 indexes the string and FromBase64 searches
// it, so the order is part of the file format.
const char* const B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit digits. A last group of one or two
// bytes is filled with zero bits and marked with '='. For example "M" (77) gives v = 0x4D0000,
// digits 19 and 16, so "TQ==".
std::string ToBase64(std::string_view in) {
    std::string out;
    // The group count is rounded up before the multiplication: 4 bytes take (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((in.size() + 2) / 3 * 4);
    for (size_t i = 0; i < in.size(); i += 3) {
        // The step through unsigned char keeps a byte above 127 from being sign-extended over the
        // other bits.
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << 16;
        if (i + 1 < in.size()) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[i + 1])) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        out += B64[(v >> 18) & 63];
        out += B64[(v >> 12) & 63];
        out += i + 1 < in.size() ? B64[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? B64[v & 63] : '=';
    }
    return out;
}

// Strict inverse of ToBase64: line breaks, spaces, missing padding and foreign characters give
// nullopt. Empty input gives an empty string, which is a valid result and not a failure.
std::optional<std::string> FromBase64(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(in.size() / 4 * 3);
    for (size_t i = 0; i < in.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (size_t j = 0; j < 4; ++j) {
            // Padding counts in the last two places of the last group; an '=' elsewhere is not in
            // the alphabet and is refused. Once one '=' was seen the rest must be '=' too, so
            // "TQ=A" fails. The test for a zero character is needed because strchr would otherwise
            // find the alphabet's own terminator and give it the value 64.
            const char c = in[i + j];
            uint32_t d = 0;
            if (c == '=' && i + 4 == in.size() && j >= 2) {
                ++pad;
            } else if (pad > 0) {
                return std::nullopt;
            } else if (const char* at = c ? std::strchr(B64, c) : nullptr) {
                d = static_cast<uint32_t>(at - B64);
            } else {
                return std::nullopt;
            }
            // A padding character adds six zero bits, so the first byte sits in bits 16 to 23
            // however short the group is.
            v = v << 6 | d;
        }
        out += static_cast<char>((v >> 16) & 255);
        // One '=' means two bytes in the group and two mean one byte: "TQ==" has pad 2 and yields
        // just 77.
        if (pad < 2) out += static_cast<char>((v >> 8) & 255);
        if (pad < 1) out += static_cast<char>(v & 255);
    }
    return out;
}

// Reads what HashText writes. The length and digit checks come first, so stoull cannot throw: 16
// hexadecimal digits fill 64 bits exactly. Capital letters are refused, as HashText writes small
// ones.
std::optional<uint64_t> FromHex(const json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.size() != 16 || s.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return std::stoull(s, nullptr, 16);
}

// The names a key is written with; KeyFromName reads each back.
std::optional<std::string> KeyName(KeyCode key) {
    // Built once, on the first call. The search asks Input::KeyFromName for each name instead of
    // keeping a second table of codes, so writing and reading cannot disagree about a name.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v = {"escape", "space", "return", "backspace", "tab",
                                      "left",   "right", "up",     "down"};
        for (char c = 'a'; c <= 'z'; ++c) v.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) v.emplace_back(1, c);
        return v;
    }();
    for (const auto& n : names)
        if (Input::KeyFromName(n) == key) return n;
    return std::nullopt;
}

// Pairs an input kind with its word in the file.
struct Kinds {
    InputEventKind kind;
    const char* name;
};
// EventJson searches this table by kind and Reader::Event by name. The words are stored in
// records, so renaming one makes existing records with it unreadable; a new kind needs a row here,
// and a place in Pointed if it has a position.
constexpr Kinds INPUT_KINDS[] = {
    {InputEventKind::POINTER_DOWN, "down"},      {InputEventKind::POINTER_MOVE, "move"},
    {InputEventKind::POINTER_UP, "up"},          {InputEventKind::CANCEL_ALL, "cancel"},
    {InputEventKind::KEY_DOWN, "key-down"},      {InputEventKind::KEY_UP, "key-up"},
    {InputEventKind::MOUSE_DOWN, "button-down"}, {InputEventKind::MOUSE_UP, "button-up"}};

// Tells which kinds carry a position and so take five entries in the file: frame, kind, x, y and a
// button or source. Writer and reader both ask it, which keeps their layouts equal.
bool Pointed(InputEventKind k) {
    return k == InputEventKind::POINTER_DOWN || k == InputEventKind::POINTER_MOVE ||
           k == InputEventKind::POINTER_UP || k == InputEventKind::MOUSE_DOWN ||
           k == InputEventKind::MOUSE_UP;
}

// Screen pixels and canvas pixels of one screen. Worked in double, so a float screen position comes
// back from its canvas position bit for bit.
struct Canvas {
    // k is the number of screen pixels in one canvas pixel. The height turns the y axis over,
    // since y runs up on the screen and down on the canvas. With k 0.5 and height 960, screen
    // (270, 240) becomes canvas (540, 1440), and To gives 540 * 0.5 = 270 and 960 - 1440 * 0.5 =
    // 240 again.
    double k, height;
    explicit Canvas(int w, int h)
        : k(CanvasScaler::ScaleFactorFor({static_cast<float>(w), static_cast<float>(h)})),
          height(static_cast<double>(h)) {}
    json From(Vec2 s) const {
        return json::array({static_cast<double>(s.x) / k, (height - static_cast<double>(s.y)) / k});
    }
    Vec2 To(double x, double y) const {
        return {static_cast<float>(x * k), static_cast<float>(height - y * k)};
    }
};

// Writes one event as [frame, kind, values...]. The number and order of the values must match the
// arity checks and indexes in Reader::Event. The canvas must be that of the screen at the moment
// of the event.
json EventJson(const SessionEvent& e, const Canvas& canvas) {
    switch (e.kind) {
        case SessionEvent::Kind::FOCUS:
            return json::array({e.frame, "focus", e.on});
        case SessionEvent::Kind::PAUSE:
            return json::array({e.frame, "pause", e.on});
        case SessionEvent::Kind::CLOCK_SET:
            return json::array({e.frame, "clock-set", e.seconds});
        case SessionEvent::Kind::CLOCK_ADVANCE:
            return json::array({e.frame, "clock-advance", e.seconds});
        case SessionEvent::Kind::RESIZE:
            return json::array({e.frame, "resize", e.width, e.height});
        case SessionEvent::Kind::CLIPBOARD:
            // Any bytes at all: a JSON text holds only UTF-8.
            return json::array({e.frame, "clipboard", ToBase64(e.text)});
        // Input events share a layout that depends on the input kind, so they are built after the
        // switch.
        case SessionEvent::Kind::INPUT:
            break;
    }
    json j = json::array({e.frame});
    const InputEvent& in = e.input;
    for (const auto& k : INPUT_KINDS)
        if (k.kind == in.kind) j.push_back(k.name);
    if (Pointed(in.kind)) {
        // From returns a two-element array; x and y are added one by one so that they lie flat in
        // the event and not in a nested list.
        for (const auto& v : canvas.From(in.position)) j.push_back(v);
        // The fifth entry has three forms: a button number for button events, the word "mouse" for
        // a pointer moved by the mouse, or the source number of a finger. The reader tells the
        // last two apart by comparing with the word.
        if (in.kind == InputEventKind::MOUSE_DOWN || in.kind == InputEventKind::MOUSE_UP)
            j.push_back(in.button);
        else if (in.mouse)
            j.push_back("mouse");
        else
            j.push_back(in.source);
    } else if (in.kind == InputEventKind::KEY_DOWN || in.kind == InputEventKind::KEY_UP) {
        j.push_back(KeyName(in.key).value_or("escape"));
    }
    return j;
}

// Writes a step that stands alone as a number and a repeated one as [seconds, frames]: steps 0.5,
// 0.5, 0.25 become [[0.5, 2], 0.25]. The comparison is exact, so steps that differ in the last bit
// stay separate and nothing is rounded.
json StepsJson(const std::vector<float>& steps) {
    // Runs of one step (every frame of a virtual clock) take one entry.
    json out = json::array();
    for (size_t i = 0; i < steps.size();) {
        // Counting from 1 means that i moves on in every round, even for a value that is not equal
        // to itself.
        size_t n = 1;
        while (i + n < steps.size() && steps[i + n] == steps[i]) ++n;
        // Widening a float to double is exact, and the JSON library writes a double with enough
        // digits to read it back, so the reader's cast to float returns the same step.
        const double v = static_cast<double>(steps[i]);
        out.push_back(n == 1 ? json(v) : json::array({v, n}));
        i += n;
    }
    return out;
}

// Reading: each check names what is wrong, so a refused file says why.
class Reader {
  public:
    // Empty as long as nothing failed; FromText tests it after a group of reads instead of after
    // each one.
    std::string error;

    // Keeps the first reason, so a general message that follows a precise one does not replace it.
    // Always returns false, so that a check can end with "return Fail(...)".
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // Accepts whole numbers within lo and hi, both included. A fraction, even 2.0, is refused. The
    // unsigned comparison comes before the signed ones because a value above INT64_MAX would turn
    // negative in get<long long>: 18446744073709551615 would read as -1 and pass for a finger's
    // source.
    std::optional<long long> Int(const json& j, long long lo, long long hi, const std::string& what) {
        if (!j.is_number_integer() ||
            (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(hi)) ||
            j.get<long long>() < lo || j.get<long long>() > hi) {
            Fail(what + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return std::nullopt;
        }
        return j.get<long long>();
    }
    // Accepts whole numbers as well as fractions. The finite check is separate because NaN
    // compares false with both bounds and would pass them.
    std::optional<double> Real(const json& j, double lo, double hi, const std::string& what) {
        if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < lo ||
            j.get<double>() > hi) {
            Fail(what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return std::nullopt;
        }
        return j.get<double>();
    }
    // Counts the string's bytes, so a text with characters outside ASCII reaches the limit with
    // fewer characters.
    std::optional<std::string> Text(const json& j, size_t maxBytes, const std::string& what) {
        if (!j.is_string() || j.get_ref<const std::string&>().size() > maxBytes) {
            Fail(what + " must be a text of at most " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        return j.get<std::string>();
    }
    // A base64 text of at most SessionEvent::MAX_TEXT_BYTES bytes.
    std::optional<std::string> Bytes(const json& j, const std::string& what) {
        // Bounds the encoded length before decoding, so an oversized text costs no work. The bound
        // is rounded up to whole groups: a limit of 4 bytes would allow 8 characters, which can
        // hold 6 bytes, hence the second size check after decoding.
        if (!j.is_string() ||
            j.get_ref<const std::string&>().size() > (SessionEvent::MAX_TEXT_BYTES + 2) / 3 * 4) {
            Fail(what + " must be base64 of at most " + std::to_string(SessionEvent::MAX_TEXT_BYTES) +
                 " bytes");
            return std::nullopt;
        }
        auto bytes = FromBase64(j.get_ref<const std::string&>());
        if (!bytes || bytes->size() > SessionEvent::MAX_TEXT_BYTES) {
            Fail(what + " is not valid base64 of at most " + std::to_string(SessionEvent::MAX_TEXT_BYTES) +
                 " bytes");
            return std::nullopt;
        }
        return bytes;
    }
    // Finds a field and tests its type with the given json member function. The result points into
    // doc, so doc must outlive it. On failure it is null and the reason is in error, which callers
    // must check before they use the pointer.
    const json* Field(const json& doc, const char* name, bool (json::*is)() const noexcept,
                      const char* kind) {
        auto it = doc.find(name);
        if (it == doc.end()) return Fail(std::string("\"") + name + "\" is missing"), nullptr;
        if (!((*it).*is)()) return Fail(std::string("\"") + name + "\" must be " + kind), nullptr;
        return &*it;
    }

    // Undoes StepsJson: a number adds one frame and [seconds, frames] adds that many. Steps are
    // appended to out, and after a failure out holds those read so far.
    bool Steps(const json& j, std::vector<float>& out) {
        for (const json& entry : j) {
            // An array of another length gets past this line as the value itself, but the size
            // check below refuses it before the value is read.
            const json& value = entry.is_array() && entry.size() == 2 ? entry[0] : entry;
            long long n = 1;
            if (entry.is_array()) {
                if (entry.size() != 2) return Fail("a run of steps must be [seconds, frames]");
                auto count = Int(entry[1], 1, SessionRecord::MAX_FRAMES, "a run's frame count");
                if (!count) return false;
                n = *count;
            }
            auto dt = Real(value, 0, 1, "a frame's step");
            if (!dt) return false;
            // Checked before the insert, because a few characters such as [0,1000000] ask for a
            // million entries and a list of them would otherwise grow without bound.
            if (static_cast<long long>(out.size()) + n > SessionRecord::MAX_FRAMES)
                return Fail("more than " + std::to_string(SessionRecord::MAX_FRAMES) + " frames");
            out.insert(out.end(), static_cast<size_t>(n), static_cast<float>(*dt));
        }
        return true;
    }

    // Reads one event into e, which must be fresh: only the fields of its kind are set. When it
    // returns false, e may be half filled and must be dropped. frames is the session's length and
    // lastFrame the frame of the event before.
    bool Event(const json& j, const Canvas& canvas, int frames, int lastFrame, SessionEvent& e) {
        // The size is tested before j[1] is touched, since indexing a constant array past its end
        // is undefined. Two entries are the least (a cancel) and five the most (a pointer).
        if (!j.is_array() || j.size() < 2 || j.size() > 5 || !j[1].is_string())
            return Fail("an event must be [frame, kind, ...]");
        auto frame = Int(j[0], 1, frames, "an event's frame");
        if (!frame) return false;
        // Several events may share a frame; their order in the list is then the order in which
        // they came.
        if (*frame < lastFrame)
            return Fail("an event at frame " + std::to_string(*frame) + " comes after one at frame " +
                        std::to_string(lastFrame) + ": the events are out of order");
        e.frame = static_cast<int>(*frame);
        const std::string& kind = j[1].get_ref<const std::string&>();
        // n counts the whole array with frame and kind, so the message subtracts 2. Each branch
        // calls it before it indexes further than j[1].
        auto arity = [&](size_t n) {
            return j.size() == n || Fail("a " + kind + " event takes " + std::to_string(n - 2) + " values");
        };
        if (kind == "focus" || kind == "pause") {
            if (!arity(3)) return false;
            if (!j[2].is_boolean()) return Fail("a " + kind + " event takes true or false");
            e.kind = kind == "focus" ? SessionEvent::Kind::FOCUS : SessionEvent::Kind::PAUSE;
            e.on = j[2].get<bool>();
            return true;
        }
        if (kind == "clock-set" || kind == "clock-advance") {
            if (!arity(3)) return false;
            const bool set = kind == "clock-set";
            // An advance may go backwards, and the longest one leads from one end of the clock's
            // range to the other. Whether the clock stays in range after it depends on the time it
            // is applied to, so that is not decided here.
            const long long span = Clock::MAX_SECONDS - Clock::MIN_SECONDS;
            auto s = Int(j[2], set ? Clock::MIN_SECONDS : -span, set ? Clock::MAX_SECONDS : span,
                         "a " + kind + " event's seconds");
            if (!s) return false;
            e.kind = set ? SessionEvent::Kind::CLOCK_SET : SessionEvent::Kind::CLOCK_ADVANCE;
            e.seconds = *s;
            return true;
        }
        if (kind == "resize") {
            if (!arity(4)) return false;
            // Both sizes are read before either is tested; if both are bad, the width's message is
            // the one kept. The bounds equal those of the starting window in FromText.
            auto w = Int(j[2], 64, 8192, "a resize's width");
            auto h = Int(j[3], 64, 8192, "a resize's height");
            if (!w || !h) return false;
            e.kind = SessionEvent::Kind::RESIZE;
            e.width = static_cast<int>(*w);
            e.height = static_cast<int>(*h);
            return true;
        }
        if (kind == "clipboard") {
            if (!arity(3)) return false;
            // When Bytes fails it has already stored its reason, and the message on the next line
            // is ignored by Fail. That message is seen when the entry is not a string at all.
            auto text = j[2].is_string() ? Bytes(j[2], "a clipboard event's text") : std::nullopt;
            if (!text) return Fail("a clipboard event takes its text in base64");
            e.kind = SessionEvent::Kind::CLIPBOARD;
            e.text = std::move(*text);
            return true;
        }
        const Kinds* found = nullptr;
        for (const auto& k : INPUT_KINDS)
            if (kind == k.name) found = &k;
        if (!found) return Fail("unknown event kind '" + kind.substr(0, 40) + "'");
        e.kind = SessionEvent::Kind::INPUT;
        e.input = InputEvent(found->kind);
        if (Pointed(found->kind)) {
            if (!arity(5)) return false;
            auto x = Real(j[2], -MAX_COORD, MAX_COORD, "a pointer's x");
            auto y = Real(j[3], -MAX_COORD, MAX_COORD, "a pointer's y");
            if (!x || !y) return false;
            // The limits on x and y keep the product small enough for a float. To uses the canvas
            // passed in, so the caller must have switched it after an earlier resize.
            e.input.position = canvas.To(*x, *y);
            if (found->kind == InputEventKind::MOUSE_DOWN || found->kind == InputEventKind::MOUSE_UP) {
                auto b = Int(j[4], 1, 2, "a mouse button");
                if (!b) return false;
                e.input.mouse = true;
                e.input.button = static_cast<int>(*b);
            } else if (j[4] == "mouse") {
                e.input.mouse = true;
            } else {
                // Any signed 64-bit number will do as a source; the call still refuses fractions,
                // other types and larger numbers.
                auto src = Int(j[4], INT64_MIN, INT64_MAX, "a finger's source");
                if (!src) return false;
                e.input.source = *src;
            }
            return true;
        }
        if (found->kind == InputEventKind::KEY_DOWN || found->kind == InputEventKind::KEY_UP) {
            if (!arity(3)) return false;
            // The type is tested first, because get_ref throws on a value that is not a string.
            auto key =
                j[2].is_string() ? Input::KeyFromName(j[2].get_ref<const std::string&>()) : std::nullopt;
            if (!key) return Fail("a " + kind + " event takes a key name");
            e.input.key = *key;
            return true;
        }
        // What is left is a cancel, which has a frame and a kind and nothing more.
        return arity(2);
    }
};

}  // namespace

// The order, XOR first and then multiply, is what makes this the 1a variant, and the product wraps
// modulo 2^64. The unsigned char cast stops a byte above 127 from flipping the upper bits. Records
// store these values, so a change here makes every stored checkpoint differ.
uint64_t SessionRecord::Hash(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string SessionRecord::HashText(uint64_t hash) {
    // Sixteen digits and the terminator. Leading zeros are written because FromHex insists on the
    // full length: 255 becomes "00000000000000ff".
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

// Neither slash, backslash nor colon is in the allowed set, so a name cannot lead into another
// folder, and the leading dot rule shuts out "." and "..". The empty test comes first so that
// name[0] exists.
bool SessionRecord::SafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
           std::string_view::npos;
}

// Builds everything but the events as one JSON object, then adds the events to its text by hand.
// It checks no limits; SessionRecorder::Finish does that around the call.
std::string SessionRecord::ToText() const {
    // Starts with the window's size and is replaced at each resize, in the same way as in
    // FromText.
    Canvas canvas(width, height);
    json head = json::object();
    head[MAGIC] = FORMAT;
    head["version"] = version;
    head["seed"] = seed;
    head["window"] = json::array({width, height});
    head["virtualTime"] = virtualTime;
    head["scene"] = scene;
    head["clock"] = clock;
    json names = json::array();
    // File contents can be any bytes, which a JSON string cannot hold, so they are written in
    // base64; arguments are treated alike.
    for (const auto& f : files) names.push_back(json::array({f.name, ToBase64(f.bytes)}));
    head["files"] = names;
    json args = json::array();
    for (const auto& a : arguments) args.push_back(ToBase64(a));
    head["arguments"] = args;
    // The count repeats what the steps already say, so that FromText can notice a list that lost
    // entries.
    head["frames"] = steps.size();
    head["steps"] = StepsJson(steps);
    json marks = json::array();
    for (const auto& c : checkpoints) marks.push_back(json::array({c.frame, HashText(c.hash)}));
    head["checkpoints"] = marks;
    head["final"] = finalState;
    // The events last, one a line, so the file reads (and is cut or edited) line by line.
    std::string text = head.dump();
    // Takes off the closing brace so that "events" can follow as one more field. The comma is
    // right because the object has fields already; the brace returns after the last event.
    text.pop_back();
    text += ",\"events\":[";
    for (size_t i = 0; i < events.size(); ++i) {
        // The separator goes before an event and not after it, so the last one has no trailing
        // comma. Without events the list is just a line break, which is still valid JSON.
        text += (i ? ",\n" : "\n") + EventJson(events[i], canvas).dump();
        // Positions after a resize are canvas pixels of the new screen.
        if (events[i].kind == SessionEvent::Kind::RESIZE) canvas = Canvas(events[i].width, events[i].height);
    }
    text += "\n]}\n";
    return text;
}

// Checks in stages: the document, the presence and type of the fields, the single values, then the
// lists. Later stages rely on earlier ones, such as the frame count that bounds events and
// checkpoints.
std::optional<SessionRecord> SessionRecord::FromText(std::string_view text, std::string& error) {
    std::string why;
    const json doc = JsonText::Parse(text, &why);
    Reader r;
    // Every refusal returns through here or through the same empty result, so a half-filled rec
    // never reaches the caller.
    auto refuse = [&](std::string reason) -> std::optional<SessionRecord> {
        error = std::move(reason);
        return std::nullopt;
    };
    if (doc.is_discarded()) return refuse(why + "; cut short?");
    // The key must be known to exist before doc[MAGIC] is read below, since a constant object
    // cannot be indexed by a missing key.
    if (!doc.is_object() || !doc.contains(MAGIC)) return refuse("not a recorded session");
    if (doc[MAGIC] != FORMAT) return refuse("a recorded session of another format (this build reads 1)");
    SessionRecord rec;
    const json* version = r.Field(doc, "version", &json::is_string, "a text");
    const json* window = r.Field(doc, "window", &json::is_array, "[width, height]");
    const json* files = r.Field(doc, "files", &json::is_array, "a list");
    const json* steps = r.Field(doc, "steps", &json::is_array, "a list");
    const json* events = r.Field(doc, "events", &json::is_array, "a list");
    const json* marks = r.Field(doc, "checkpoints", &json::is_array, "a list");
    // The seed uses all 64 bits, so it is tested as unsigned and read directly; Int would refuse
    // its upper half.
    const json* seed = r.Field(doc, "seed", &json::is_number_unsigned, "a whole number from 0");
    const json* frames = r.Field(doc, "frames", &json::is_number, "a count");
    const json* scene = r.Field(doc, "scene", &json::is_string, "a text");
    const json* virt = r.Field(doc, "virtualTime", &json::is_boolean, "true or false");
    const json* clock = r.Field(doc, "clock", &json::is_number, "seconds since 1970");
    const json* final = r.Field(doc, "final", &json::is_string, "a text");
    // Past this line none of the pointers is null. Nothing above may dereference them.
    if (!r.error.empty()) return refuse(r.error);

    // A failed read leaves an empty text here, but its reason is in the reader and the check
    // further down refuses the record.
    rec.version = r.Text(*version, MAX_TEXT, "\"version\"").value_or("");
    rec.seed = seed->get<uint64_t>();
    rec.virtualTime = virt->get<bool>();
    rec.scene = r.Text(*scene, MAX_TEXT, "\"scene\"").value_or("");
    rec.finalState = r.Text(*final, MAX_BYTES, "\"final\"").value_or("");
    // Must come before the two indexes below.
    if (window->size() != 2) return refuse("\"window\" must be [width, height]");
    const auto w = r.Int((*window)[0], 64, 8192, "the window's width");
    const auto h = r.Int((*window)[1], 64, 8192, "the window's height");
    const auto start = r.Int(*clock, Clock::MIN_SECONDS, Clock::MAX_SECONDS, "\"clock\"");
    const auto count = r.Int(*frames, 1, MAX_FRAMES, "\"frames\"");
    if (!r.error.empty()) return refuse(r.error);
    if (rec.scene.empty()) return refuse("\"scene\" is empty");
    // The optionals are known to be filled, because a failed Int would have set the error tested
    // above.
    rec.width = static_cast<int>(*w);
    rec.height = static_cast<int>(*h);
    rec.clock = *start;

    if (files->size() > MAX_FILES) return refuse("more than " + std::to_string(MAX_FILES) + " data files");
    std::set<std::string> seen;
    for (const json& f : *files) {
        if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string())
            return refuse("a data file must be [name, base64 contents]");
        const std::string& name = f[0].get_ref<const std::string&>();
        if (!SafeFileName(name)) return refuse("a data file's name is not a plain file name");
        // insert reports false for a name already in the set. Names that differ in case count as
        // different.
        if (!seen.insert(name).second) return refuse("the data file " + name + " is there twice");
        auto bytes = FromBase64(f[1].get_ref<const std::string&>());
        if (!bytes) return refuse("the data file " + name + " is not valid base64");
        if (bytes->size() > MAX_FILE_BYTES)
            return refuse("the data file " + name + " is larger than " + std::to_string(MAX_FILE_BYTES) +
                          " bytes");
        rec.files.push_back({name, std::move(*bytes)});
    }

    // Records made before there were arguments have none.
    if (auto it = doc.find("arguments"); it != doc.end()) {
        if (!it->is_array()) return refuse("\"arguments\" must be a list");
        if (it->size() > MAX_ARGUMENTS)
            return refuse("more than " + std::to_string(MAX_ARGUMENTS) + " arguments");
        for (const json& a : *it) {
            // Bytes checks the type, the base64 and the size, so any failure has its reason in
            // r.error.
            auto arg = r.Bytes(a, "an argument");
            if (!arg) return refuse(r.error);
            rec.arguments.push_back(std::move(*arg));
        }
    }

    if (!r.Steps(*steps, rec.steps)) return refuse(r.error);
    // Compares the expanded steps with the written count: [[0.5, 2], 0.25] needs "frames" 3.
    if (rec.steps.size() != static_cast<size_t>(*count))
        return refuse("\"steps\" hold " + std::to_string(rec.steps.size()) + " frames, \"frames\" says " +
                      std::to_string(*count) + ": cut short?");

    if (events->size() > MAX_EVENTS) return refuse("more than " + std::to_string(MAX_EVENTS) + " events");
    Canvas canvas(rec.width, rec.height);
    rec.events.reserve(events->size());
    // Frames start at 1, so the first event cannot fail the order check.
    int last = 1;
    for (const json& j : *events) {
        SessionEvent e;
        if (!r.Event(j, canvas, static_cast<int>(*count), last, e)) return refuse(r.error);
        last = e.frame;
        // Done after the event is read and before the next one, matching ToText; otherwise
        // positions after a resize would land elsewhere than they were recorded.
        if (e.kind == SessionEvent::Kind::RESIZE) canvas = Canvas(e.width, e.height);
        rec.events.push_back(e);
    }

    // Checkpoints must rise strictly from frame 1, so there can be no more of them than frames.
    if (marks->size() > static_cast<size_t>(*count)) return refuse("more checkpoints than frames");
    int lastMark = 0;
    for (const json& m : *marks) {
        if (!m.is_array() || m.size() != 2) return refuse("a checkpoint must be [frame, hash]");
        auto frame = r.Int(m[0], 1, *count, "a checkpoint's frame");
        if (!frame) return refuse(r.error);
        // Unlike events, two checkpoints on one frame are refused. Their spacing is not checked,
        // so a record made with another interval still reads.
        if (*frame <= lastMark) return refuse("the checkpoints are out of order");
        auto hash = FromHex(m[1]);
        if (!hash) return refuse("a checkpoint's hash must be 16 hexadecimal digits");
        lastMark = static_cast<int>(*frame);
        rec.checkpoints.push_back({lastMark, *hash});
    }
    return rec;
}

// A file that cannot be read and a text that is refused both end as nullopt with the reason in
// error.
std::optional<SessionRecord> SessionRecord::Read(const std::filesystem::path& file, std::string& error) {
    auto text = FileUtil::ReadAll(file, MAX_BYTES, &error);
    if (!text) return std::nullopt;
    return FromText(*text, error);
}

}  // namespace engine
