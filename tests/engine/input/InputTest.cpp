/*
 * Feeds SDL events through the fixture and checks what Input reports frame by frame. Each test
 * queues events, runs frames, then reads touches, buttons or keys, so the number passed to Frames
 * is part of what is tested. Several tests rely on a press and its release showing on separate
 * frames even when both were queued together.
 */
#include <gmock/gmock.h>

#include "tests/engine/input/InputFixture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public InputFixture {};

TEST_F(InputTest, MouseIsFingerZeroWithBottomLeftOrigin) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 1820);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    // SDL counts y down from the top and Input counts up from the bottom; with a height of 1920,
    // 1820 becomes 100.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Mouse(SDL_MOUSEMOTION, 130, 1800);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    // The pointer went from SDL y 1820 to 1800, which is up the screen, so the y delta is +20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 20));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));

    Mouse(SDL_MOUSEBUTTONUP, 130, 1800);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// If both events took effect on one frame, a quick tap would never show as BEGAN; the release
// waits for the next frame.
TEST_F(InputTest, PressAndReleaseInOnePumpAreSeenOnTwoFrames) {
    Finger(SDL_FINGERDOWN, 42, 500, 500);
    Finger(SDL_FINGERUP, 42, 500, 500);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersTakeLowestFreeIdsAndMultiTouchSwitchDropsExtras) {
    Finger(SDL_FINGERDOWN, 1001, 100, 100);
    Finger(SDL_FINGERDOWN, 1002, 200, 200);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Finger(SDL_FINGERUP, 1001, 100, 100);
    // One frame reports the finger as ENDED and the next removes it, which frees id 0 for the new
    // finger.
    Frames(2);
    Finger(SDL_FINGERDOWN, 1003, 300, 300);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and finger id are different things: the older touch, with id 1, has moved to index 0,
    // and the new one follows it with id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a lifted finger's id is reused";

    Input::SetMultiTouchEnabled(false);
    Finger(SDL_FINGERUP, 1002, 200, 200);
    Finger(SDL_FINGERUP, 1003, 300, 300);
    Frames(2);
    Finger(SDL_FINGERDOWN, 1004, 10, 10);
    Finger(SDL_FINGERDOWN, 1005, 20, 20);
    // Moves the finger that was turned away; the touch that was kept must stay at its own place, y
    // 1920 - 10 = 1910.
    Finger(SDL_FINGERMOTION, 1005, 40, 40);
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 1910));
}

TEST_F(InputTest, KeysIncludingTheBackKey) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    // SDL_SCANCODE_AC_BACK is the Android back key and shares KeyCode::ESCAPE with the desktop
    // key.
    for (Case c : {Case{SDL_SCANCODE_ESCAPE, KeyCode::ESCAPE}, Case{SDL_SCANCODE_AC_BACK, KeyCode::ESCAPE},
                   Case{SDL_SCANCODE_A, KeyCode::A}, Case{SDL_SCANCODE_Z, KeyCode::Z}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Key(SDL_KEYDOWN, c.code);
        Key(SDL_KEYUP, c.code);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        Frames(1);
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
    }
    EXPECT_EQ(Input::KeyFromName("Back"), KeyCode::ESCAPE);
    EXPECT_EQ(Input::KeyFromName("q"), KeyCode::Q);
    EXPECT_EQ(Input::KeyFromName("nope"), std::nullopt);
}

TEST_F(InputTest, APressTakenIsGoneForTheRestOfTheFrameOnly) {
    EXPECT_FALSE(Input::UseKeyDown(KeyCode::ESCAPE)) << "nothing to take without a press";
    Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    Frames(1);
    EXPECT_TRUE(Input::UseKeyDown(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::UseKeyDown(KeyCode::ESCAPE)) << "one press is taken once";
    EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE)) << "the key is still held";
    Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK);
    Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    // The release takes the first frame and the new press the second, so the press is fresh when
    // it is checked.
    Frames(2);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE)) << "the next press is heard again";
}

TEST_F(InputTest, FocusLossCancelsTouches) {
    Finger(SDL_FINGERDOWN, 5, 100, 100);
    Frames(1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // No finger-up event was sent: the loss of focus alone ends the touch, with one CANCELED frame
    // before it goes.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::CANCELED);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchSynthesizedMouseEventsAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes from touches with this id. Counting them would report
    // one finger twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    Send(e);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}
