/*
 * Builds small canvases holding buttons, feeds them simulated pointer input and counts the
 * resulting onClick calls. The fixture makes a canvas, MakeButton hangs a clickable image on it
 * with a counting listener, and a frame is run before the first tap so layout and input see the
 * new objects. Positions are canvas offsets from the centre with y up, while taps are in screen
 * pixels with y down.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// 1080x1920 screen: canvas units are pixels; SDL y = 1920 - canvas y.
class ButtonTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Screen::SetSize(1080, 1920, 1);
        canvas = MakeCanvas();
    }
    // The position is an offset from the parent's centre. The listener keeps the raw counter
    // pointer, so the counter must outlive any tap on the button.
    Button* MakeButton(const char* name, Transform* parent, Vec2 pos, Vec2 size, int* clicks) {
        Image* img = MakeImage(name, parent, {0.5f, 0.5f}, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    Canvas* canvas = nullptr;
};

struct ClickCase {
    const char* what;
    bool interactable, groupInteractable, blocksRaycasts, active;
    int clicks;
};

TEST_F(ButtonTest, OnlyInteractableButtonsClick) {
    const ClickCase cases[] = {
        {"plain", true, true, true, true, 1},
        {"not interactable", false, true, true, true, 0},
        {"group not interactable", true, false, true, true, 0},
        {"group lets touches through", true, true, false, true, 0},
        {"inactive", true, true, true, false, 0},
    };
    for (const auto& c : cases) {
        // Each row starts from a reset runtime, so input is installed again and the canvas member
        // repointed before anything is parented to it.
        Runtime::Reset();
        InputSystem::Install();
        canvas = MakeCanvas();
        auto* group = MakeRect("Group", canvas->transform(), {0.5f, 0.5f}, {}, {1080, 1920});
        auto* g = group->gameObject()->AddComponent<CanvasGroup>();
        g->interactable = c.groupInteractable;
        g->blocksRaycasts = c.blocksRaycasts;
        int clicks = 0;
        Button* b = MakeButton("B", group, {0, 0}, {300, 120}, &clicks);
        b->SetInteractable(c.interactable);
        b->gameObject()->SetActive(c.active);
        Frames(1);
        // The screen's centre, inside the 300x120 button, so a zero count comes from the case's
        // flags and not from a miss.
        Tap(540, 960);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, TopmostSiblingTakesTheClickAndMissesDoNothing) {
    int under = 0, over = 0;
    MakeButton("Under", canvas->transform(), {0, 0}, {400, 400}, &under);
    MakeButton("Over", canvas->transform(), {100, 0}, {200, 200}, &over);
    Frames(1);
    // Under spans x 340..740 and Over 540..740, so x 640 hits both and x 400 only Under.
    Tap(640, 960);  // inside both
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap(400, 960);  // only the lower one
    EXPECT_EQ(under, 1);
    Tap(50, 50);
    EXPECT_EQ(under + over, 2);
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
    int clicks = 0;
    MakeButton("B", canvas->transform(), {0, 0}, {200, 200}, &clicks);
    Frames(1);
    // The press lands on the button, which spans y 860..1060, and the release at y 1400 is far
    // below it.
    Drag(540, 960, 540, 1400, 4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, RemovedListenersAreNotCalled) {
    int a = 0, b = 0;
    Button* btn = MakeButton("B", canvas->transform(), {0, 0}, {200, 200}, &a);
    // The helper's own listener counts into a, so a sees both taps and b only the one before its
    // token is removed.
    int token = btn->onClick.AddListener([&] { ++b; });
    Frames(1);
    Tap(540, 960);
    btn->onClick.RemoveListener(token);
    Tap(540, 960);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    btn->onClick.RemoveAllListeners();
    Tap(540, 960);
    EXPECT_EQ(a, 2);
}

TEST_F(ButtonTest, TintShowsPressedAndDisabledStates) {
    int clicks = 0;
    Button* b = MakeButton("B", canvas->transform(), {0, 0}, {200, 200}, &clicks);
    auto* img = b->gameObject()->GetComponent<Image>();
    Frames(1);
    EXPECT_EQ(img->tint, b->colors.normalColor);
    // Press and release are sent separately, with a frame after each, so the held state can be
    // observed.
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 960);
    Frames(1);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(img->tint, b->colors.pressedColor);
    Mouse(SDL_MOUSEBUTTONUP, 540, 960);
    Frames(1);
    EXPECT_EQ(img->tint, b->colors.normalColor);
    b->SetInteractable(false);
    // No frame runs after SetInteractable, so the tint has to change within that call.
    EXPECT_EQ(img->tint, b->colors.disabledColor);
}

TEST_F(ButtonTest, OverridingCanvasLiftsAHighlightedButtonAboveADimmer) {
    int clicks = 0;
    Button* b = MakeButton("Highlighted", canvas->transform(), {0, 0}, {200, 200}, &clicks);
    // The dimmer covers the whole screen at order 10 and takes the tap meant for the button below.
    Canvas* dimCanvas = MakeCanvas(10);
    MakeImage("Dimmer", dimCanvas->transform(), {0.5f, 0.5f}, {}, {1080, 1920}, Color(0, 0, 0, 0.6f));
    Frames(1);
    Tap(540, 960);
    EXPECT_EQ(clicks, 0) << "the dimmer blocks it";
    // The button's own canvas sorts at 20, above the dimmer's 10, without leaving its parent. The
    // raycaster goes with it so the lifted canvas can receive touches.
    auto* lift = b->gameObject()->AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 20;
    b->gameObject()->AddComponent<GraphicRaycaster>();
    Frames(1);
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MaskedOutButtonsCannotBeTapped) {
    auto* viewport = MakeRect("Viewport", canvas->transform(), {0.5f, 0.5f}, {}, {400, 400});
    viewport->gameObject()->AddComponent<Mask>();
    int inside = 0, outside = 0;
    MakeButton("Inside", viewport, {0, 0}, {100, 100}, &inside);
    // The viewport reaches 200 units from its centre, while this button starts 350 above it,
    // entirely in the masked area. Canvas +400 is screen y 560.
    MakeButton("Outside", viewport, {0, 400}, {100, 100}, &outside);
    Frames(1);
    Tap(540, 960);
    Tap(540, 960 - 400);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
}

}  // namespace

namespace {

TEST_F(ButtonTest, CanvasSortingLayerOutranksOrderForDrawingAndTouches) {
    int low = 0, high = 0;
    // The default-layer canvas has the far higher order, 100 against 0, so only the layer can put
    // the other button first.
    canvas->sortingOrder = 100;
    MakeButton("OnDefault", canvas->transform(), {0, 0}, {300, 300}, &low);
    Canvas* front = MakeCanvas(0);
    front->SetSortingLayerName("Foreground");
    MakeButton("OnForeground", front->transform(), {0, 0}, {300, 300}, &high);
    Frames(1);
    Tap(540, 960);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    EXPECT_GT(front->sortingPriority(), canvas->sortingPriority());
}

}  // namespace
