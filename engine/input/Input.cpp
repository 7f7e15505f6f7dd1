/*
 * Queues SDL mouse, finger, key and focus events as they arrive and turns them once a frame into
 * touches, key states and mouse buttons for the game to poll. HandleEvent and Feed only append to
 * the queue through Enqueue. Update then clears the last frame's edges, applies the queue in order
 * until an event has to wait for the next frame, and derives the left button from finger 0.
 * Queries read the result, so it changes only at Update, apart from UseKeyDown and Reset. All of
 * it sits in one State without locking, so calls belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "engine/render/Screen.h"

namespace engine {
namespace {

using RawKind = InputEventKind;
using RawEvent = InputEvent;

// Bookkeeping for the touch at the same index in State::touches. The pair (mouse, source)
// identifies the pointer, so a finger whose source happens to be 0 is not mistaken for the mouse.
struct TouchState {
    bool mouse = false;
    int64_t source = 0;
    // Set once an event has touched this entry in the current frame; ChangedPhase uses it to
    // decide whether the next event must wait.
    bool changed = false;
};

constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::COUNT);
constexpr int MOUSE_BUTTONS = 3;

// touches and sources are parallel: every push or erase must be made on both at the same index.
// The held arrays persist between frames, while the down and up arrays are edges that BeginFrame
// wipes.
struct State {
    std::vector<RawEvent> queue;
    std::vector<Touch> touches;
    std::vector<TouchState> sources;
    // Fingers refused while multi-touch was off. Their later events are dropped until they lift.
    std::vector<int64_t> ignoredSources;
    std::array<bool, KEY_COUNT> keyHeld{}, keyDown{}, keyUp{};
    std::array<bool, static_cast<size_t>(MOUSE_BUTTONS)> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mousePos;
    bool multiTouch = true;
    Input::Observer observer;
};

State& S() {
    static State state;
    return state;
}

int Index(KeyCode key) { return static_cast<int>(key); }
size_t Slot(KeyCode key) { return static_cast<size_t>(key); }
// Callers check the button is one of MOUSE_BUTTONS.
size_t Slot(int button) { return static_cast<size_t>(button); }

Vec2 FromWindowPoint(float x, float y) { return Screen::FromWindowPoint({x, y}); }

// SDL gives finger positions as 0 to 1 from the top left, while the engine counts pixels from the
// bottom left, hence the flip. On a screen 800 high, y = 0.25 becomes 0.75 * 800 = 600.
Vec2 FromNormalized(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

std::optional<size_t> FindTouch(bool mouse, int64_t source) {
    State& s = S();
    for (size_t i = 0; i < s.sources.size(); ++i)
        if (s.sources[i].mouse == mouse && s.sources[i].source == source) return i;
    return std::nullopt;
}

// With fingers 0 and 2 down the next one gets 1. A touch that ended this frame still holds its id
// until BeginFrame removes it.
int LowestFreeFingerId() {
    State& s = S();
    for (int id = 0;; ++id) {
        bool used = std::any_of(s.touches.begin(), s.touches.end(),
                                [id](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

bool IsIgnored(int64_t source) {
    auto& v = S().ignoredSources;
    return std::find(v.begin(), v.end(), source) != v.end();
}

void Unignore(int64_t source) {
    auto& v = S().ignoredSources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

// True when this frame already gave the touch a phase that a further event would overwrite, such
// as BEGAN. MOVED does not count, so several moves merge into one and a release may follow a move
// within the frame.
bool ChangedPhase(size_t i) {
    State& s = S();
    TouchPhase p = s.touches[i].phase;
    return s.sources[i].changed && p != TouchPhase::MOVED;
}

// Each Apply returns false when the event must wait for the next frame.
bool ApplyDown(const RawEvent& e) {
    State& s = S();
    if (FindTouch(e.mouse, e.source)) return true;
    // With multi-touch off, a second pointer is consumed without becoming a touch. A finger is
    // also remembered, so HandleFinger can drop its motion before it reaches the queue.
    if (!s.multiTouch && !s.touches.empty()) {
        if (!e.mouse) s.ignoredSources.push_back(e.source);
        return true;
    }
    Touch t;
    t.fingerId = LowestFreeFingerId();
    t.position = t.rawPosition = e.position;
    t.phase = TouchPhase::BEGAN;
    s.touches.push_back(t);
    // Marked as changed from the start, so a move or release queued right behind the press waits a
    // frame and the game gets to see BEGAN.
    s.sources.push_back({e.mouse, e.source, true});
    return true;
}

bool ApplyMove(const RawEvent& e) {
    State& s = S();
    // The mouse position follows motion even with no button pressed, when there is no touch to
    // update.
    if (e.mouse) s.mousePos = e.position;
    const auto found = FindTouch(e.mouse, e.source);
    if (!found) return true;
    const size_t i = *found;
    if (ChangedPhase(i)) return false;
    Touch& t = s.touches[i];
    // Added up rather than assigned: moves of 3 and then 4 pixels in one frame leave a single
    // MOVED touch with a delta of 7.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    t.phase = TouchPhase::MOVED;
    s.sources[i].changed = true;
    return true;
}

bool ApplyUp(const RawEvent& e) {
    State& s = S();
    const auto found = FindTouch(e.mouse, e.source);
    if (!found) {
        // The release of a refused finger ends its ban, so a later press with the same source is
        // accepted again.
        Unignore(e.source);
        return true;
    }
    const size_t i = *found;
    if (ChangedPhase(i)) return false;
    Touch& t = s.touches[i];
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    // Replaces a MOVED from the same frame, but the delta keeps that movement. The touch stays
    // listed as ENDED until the next BeginFrame.
    t.phase = TouchPhase::ENDED;
    s.sources[i].changed = true;
    return true;
}

// Never waits: it overrides whatever phase the touches have this frame. The right and middle
// buttons are let go without an up edge, while the left one gets its edge from finger 0 in
// DeriveLeftButton.
void ApplyCancelAll() {
    State& s = S();
    for (size_t i = 0; i < s.touches.size(); ++i) {
        s.touches[i].phase = TouchPhase::CANCELED;
        s.sources[i].changed = true;
    }
    s.ignoredSources.clear();
    s.mouseHeld[1] = s.mouseHeld[2] = false;
}

bool ApplyKey(const RawEvent& e, bool down) {
    State& s = S();
    const size_t k = Slot(e.key);
    // One edge per key per frame. A key tapped between two frames shows its down now and its up in
    // the next frame, instead of both at once.
    if (s.keyDown[k] || s.keyUp[k]) return false;
    // A repeated down or a stray up changes nothing and makes no edge.
    if (down == s.keyHeld[k]) return true;
    s.keyHeld[k] = down;
    (down ? s.keyDown : s.keyUp)[k] = true;
    return true;
}

bool ApplyMouseButton(const RawEvent& e, bool down) {
    State& s = S();
    const size_t b = Slot(e.button);
    if (s.mouseDown[b] || s.mouseUp[b]) return false;
    if (down == s.mouseHeld[b]) return true;
    s.mouseHeld[b] = down;
    (down ? s.mouseDown : s.mouseUp)[b] = true;
    return true;
}

bool Apply(const RawEvent& e) {
    switch (e.kind) {
        case RawKind::POINTER_DOWN:
            return ApplyDown(e);
        case RawKind::POINTER_MOVE:
            return ApplyMove(e);
        case RawKind::POINTER_UP:
            return ApplyUp(e);
        case RawKind::CANCEL_ALL:
            ApplyCancelAll();
            return true;
        case RawKind::KEY_DOWN:
            return ApplyKey(e, true);
        case RawKind::KEY_UP:
            return ApplyKey(e, false);
        case RawKind::MOUSE_DOWN:
            return ApplyMouseButton(e, true);
        case RawKind::MOUSE_UP:
            return ApplyMouseButton(e, false);
    }
    return true;
}

void BeginFrame() {
    State& s = S();
    // Walks backwards so that erasing an entry does not shift the ones still to be checked.
    for (size_t i = s.touches.size(); i-- > 0;) {
        TouchPhase p = s.touches[i].phase;
        if (p == TouchPhase::ENDED || p == TouchPhase::CANCELED) {
            s.touches.erase(s.touches.begin() + static_cast<long>(i));
            s.sources.erase(s.sources.begin() + static_cast<long>(i));
        }
    }
    // Survivors count as resting until an event of this frame says otherwise. Clearing changed is
    // also what lets an event held back last frame go through.
    for (size_t i = 0; i < s.touches.size(); ++i) {
        s.touches[i].phase = TouchPhase::STATIONARY;
        s.touches[i].deltaPosition = Vec2::Zero();
        s.sources[i].changed = false;
    }
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
}

// The left button follows finger 0, whether it is the mouse or the first touch.
void DeriveLeftButton() {
    State& s = S();
    for (const Touch& t : s.touches) {
        if (t.fingerId != 0) continue;
        s.mouseDown[0] = t.phase == TouchPhase::BEGAN;
        s.mouseUp[0] = t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
        s.mouseHeld[0] = !s.mouseUp[0];
        // Finger 0 overrides the raw mouse position, so code that reads only the mouse works with
        // touches too.
        s.mousePos = t.position;
        return;
    }
    // No finger 0, so nothing holds the button; BeginFrame has already cleared its edges.
    s.mouseHeld[0] = false;
}

void Enqueue(const RawEvent& e) {
    S().queue.push_back(e);
    // The observer hears of an event when it is queued, which can be a frame or more before it is
    // applied.
    if (S().observer) S().observer(e);
}

void HandleMouseButton(const SDL_MouseButtonEvent& b, bool down) {
    // SDL can synthesize mouse events from touches. Those fingers already arrive as finger events,
    // so taking both would count each press twice.
    if (b.which == SDL_TOUCH_MOUSEID) return;
    RawEvent e{down ? RawKind::POINTER_DOWN : RawKind::POINTER_UP};
    e.mouse = true;
    e.position = FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y));
    if (b.button == SDL_BUTTON_LEFT) {
        Enqueue(e);
        return;
    }
    e.kind = down ? RawKind::MOUSE_DOWN : RawKind::MOUSE_UP;
    // The left button has returned above as a pointer event. Buttons other than right and middle
    // get -1 and are dropped, which keeps them from being used as an array index.
    e.button = b.button == SDL_BUTTON_RIGHT ? 1 : (b.button == SDL_BUTTON_MIDDLE ? 2 : -1);
    if (e.button > 0) Enqueue(e);
}

void HandleFinger(const SDL_TouchFingerEvent& f, RawKind kind) {
    // The reverse case: touches that SDL makes from the mouse, which HandleMouseButton already
    // covers.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    RawEvent e{kind};
    // Finger ids are only unique within their device.
    e.source = static_cast<int64_t>(f.fingerId) ^ (static_cast<int64_t>(f.touchId) << 40);
    e.position = FromNormalized(f.x, f.y);
    // Releases still pass for an ignored finger, because ApplyUp is what takes it off the list.
    if (IsIgnored(e.source) && kind != RawKind::POINTER_UP) return;
    Enqueue(e);
}

void HandleKey(const SDL_KeyboardEvent& k, bool down) {
    // Auto-repeat is not a new press; GetKey covers a key that stays held.
    if (k.repeat != 0) return;
    auto key = Input::KeyFromScancode(k.keysym.scancode);
    if (!key) return;
    RawEvent e{down ? RawKind::KEY_DOWN : RawKind::KEY_UP};
    e.key = *key;
    Enqueue(e);
}

}  // namespace

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseButton(event.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                RawEvent e{RawKind::POINTER_MOVE};
                e.mouse = true;
                e.position =
                    FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                Enqueue(e);
            }
            break;
        case SDL_FINGERDOWN:
            HandleFinger(event.tfinger, RawKind::POINTER_DOWN);
            break;
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger, RawKind::POINTER_MOVE);
            break;
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, RawKind::POINTER_UP);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key, true);
            break;
        case SDL_KEYUP:
            HandleKey(event.key, false);
            break;
        case SDL_WINDOWEVENT:
            // The releases may never reach a window without focus, so pointers are cancelled.
            // Going through the queue keeps this in order with the events before it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Enqueue(RawEvent{RawKind::CANCEL_ALL});
            break;
        default:
            break;
    }
}

void Input::Update() {
    State& s = S();
    // Must come before the queue is applied: an event left over from last frame is blocked by that
    // frame's marks and would otherwise wait forever.
    BeginFrame();
    size_t done = 0;
    while (done < s.queue.size() && Apply(s.queue[done])) ++done;
    // The first event that must wait also holds back everything behind it, even for other keys or
    // fingers, so the order of input is preserved.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<long>(done));
    DeriveLeftButton();
}

void Input::Reset() {
    // Moved out first because the assignment below replaces the whole State. Queued events are
    // lost and multi-touch returns to its default, on.
    Observer kept = std::move(S().observer);
    S() = State{};
    S().observer = std::move(kept);
}

// An empty function turns observing off, since Enqueue tests it before calling.
void Input::SetObserver(Observer observer) { S().observer = std::move(observer); }

void Input::Feed(const InputEvent& event) { Enqueue(event); }

bool Input::multiTouchEnabled() { return S().multiTouch; }
// Only later presses are affected; touches already down carry on.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // An index out of range gives a default Touch rather than an error.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

// Refers to the live list, which the next Update changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }

static bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTONS; }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().mouseDown[Slot(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().mouseUp[Slot(button)]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().mouseHeld[Slot(button)]; }
Vec3 Input::mousePosition() { return Vec3(S().mousePos); }

// NONE and COUNT are markers, not keys; the query methods check this before indexing the key
// arrays.
static bool ValidKey(KeyCode key) { return key > KeyCode::NONE && key < KeyCode::COUNT; }

bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keyDown[Slot(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().keyUp[Slot(key)]; }
bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keyHeld[Slot(key)]; }

// Lets one reader claim a press: later GetKeyDown and anyKeyDown calls this frame no longer see
// it, while GetKey still reports the key as held.
bool Input::UseKeyDown(KeyCode key) {
    if (!ValidKey(key) || !S().keyDown[Slot(key)]) return false;
    S().keyDown[Slot(key)] = false;
    return true;
}

// A first finger counts as well, through the derived left button.
bool Input::anyKeyDown() {
    const State& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) || s.mouseDown[0] ||
           s.mouseDown[1] || s.mouseDown[2];
}

std::optional<KeyCode> Input::KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(Index(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1 to 9 and then 0, while KeyCode has ALPHA0 before ALPHA1, so 0
    // needs its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(Index(KeyCode::ALPHA1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::ALPHA0;
        case SDL_SCANCODE_ESCAPE:
        // Android's back button acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::ESCAPE;
        case SDL_SCANCODE_SPACE:
            return KeyCode::SPACE;
        case SDL_SCANCODE_RETURN:
            return KeyCode::RETURN;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDL_SCANCODE_TAB:
            return KeyCode::TAB;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LEFT_ARROW;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RIGHT_ARROW;
        case SDL_SCANCODE_UP:
            return KeyCode::UP_ARROW;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DOWN_ARROW;
        default:
            return std::nullopt;
    }
}

SDL_Scancode Input::ScancodeFromKey(KeyCode key) {
    for (int c = SDL_SCANCODE_A; c <= SDL_SCANCODE_DOWN; ++c) {
        auto code = static_cast<SDL_Scancode>(c);
        if (KeyFromScancode(code) == key) return code;
    }
    return SDL_SCANCODE_UNKNOWN;
}

std::optional<KeyCode> Input::KeyFromName(std::string_view name) {
    std::string n;
    // Names match in any letter case. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char ch : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(Index(KeyCode::A) + (n[0] - 'a'));
    // Digits are offset from ALPHA0, so "7" gives ALPHA0 + 7.
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(Index(KeyCode::ALPHA0) + (n[0] - '0'));
    static constexpr std::pair<std::string_view, KeyCode> NAMES[] = {
        {"escape", KeyCode::ESCAPE}, {"back", KeyCode::ESCAPE},     {"space", KeyCode::SPACE},
        {"return", KeyCode::RETURN}, {"enter", KeyCode::RETURN},    {"backspace", KeyCode::BACKSPACE},
        {"tab", KeyCode::TAB},       {"left", KeyCode::LEFT_ARROW}, {"right", KeyCode::RIGHT_ARROW},
        {"up", KeyCode::UP_ARROW},   {"down", KeyCode::DOWN_ARROW}};
    for (const auto& [text, key] : NAMES)
        if (n == text) return key;
    return std::nullopt;
}

}  // namespace engine
