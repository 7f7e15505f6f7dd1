/*
 * Gives input tests a fixed screen size, a reset input state and short helpers that build SDL
 * events. Each helper only hands its event to Input::HandleEvent; the effect shows once the test
 * runs a frame.
 */
#pragma once
#include <SDL.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

// A 1080x1920 screen with input hooked into the frame. Helpers take SDL window coordinates (y down).
class InputFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::InputSystem::ResetState();
        engine::Input::SetMultiTouchEnabled(true);
        engine::InputSystem::Install();
    }
    void TearDown() override {
        // Input state is static, so touches or keys still held would carry over into the next
        // test.
        engine::InputSystem::ResetState();
        EngineFixture::TearDown();
    }

    static void Send(const SDL_Event& e) { engine::Input::HandleEvent(e); }

    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // Zeroed, so "which" stays 0 and the event does not pass for a touch-made mouse event.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Send(e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window: 540 pixels becomes 0.5.
        e.tfinger.x = x / 1080.0f;
        e.tfinger.y = y / 1920.0f;
        Send(e);
    }
    static void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        Send(e);
    }
};
