/*
 * Builds canvases and UI rectangles on a headless screen and feeds made-up left-button mouse
 * events into the engine's input. Mouse only hands one event over, while Tap and Drag also run a
 * frame after each event, so the press, the moves and the release are processed one at a time.
 * DrawUi starts a frame, clears it, lays the UI out and then renders it, so what is drawn uses
 * current rectangles. The input state is reset on both sides of a test.
 */
#pragma once
#include <SDL.h>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/render/HeadlessGraphics.h"

// A headless screen with input hooked into the frame and helpers to build canvases.
class UiFixture : public HeadlessGraphics {
  protected:
    void SetUp() override {
        HeadlessGraphics::SetUp();
        // Input is reached through static calls, so without a reset its state could carry over
        // from the test before.
        engine::InputSystem::ResetState();
        engine::InputSystem::Install();
    }
    void TearDown() override {
        engine::InputSystem::ResetState();
        HeadlessGraphics::TearDown();
    }

    engine::Canvas* MakeCanvas(int order = 0, bool raycaster = true) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        if (raycaster) go->AddComponent<engine::GraphicRaycaster>();
        c->UpdateRootLayout();
        return c;
    }
    static engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vec2 anchor,
                                           engine::Vec2 pos, engine::Vec2 size,
                                           engine::Vec2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
        // The cast holds because Create was asked for a RectTransform as the object's transform.
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        // Place takes the pivot second; here it comes last so that it can default to the centre.
        rt->Place(anchor, pivot, pos, size);
        return rt;
    }
    static engine::Image* MakeImage(const char* name, engine::Transform* parent, engine::Vec2 anchor,
                                    engine::Vec2 pos, engine::Vec2 size,
                                    engine::Color color = engine::Color::White()) {
        auto* img = MakeRect(name, parent, anchor, pos, size)->gameObject()->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }
    // SDL window coordinates, y down.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            // The left button is reported as held, so the motion reads as a drag and not as a
            // hover.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        engine::Input::HandleEvent(e);
    }
    void Tap(int x, int y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(1);
    }
    void Drag(int x0, int y0, int x1, int y1, int steps) {
        Mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing keeps rounding from adding up and lands the last step
            // exactly on the end: 0 to 10 in 3 steps gives 3, 6, 10. With 0 steps the loop is
            // skipped and only the press and release remain.
            Mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            Frames(1);
        }
        Mouse(SDL_MOUSEBUTTONUP, x1, y1);
        Frames(1);
    }
    void DrawUi() {
        engine::Graphics::BeginFrame();
        Clear();
        engine::UIRenderer::Layout();
        engine::UIRenderer::Render();
    }
};
