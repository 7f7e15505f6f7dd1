/*
 * Runs the application layer without a visible window and checks its frames, window events, scene
 * loading and screenshots. Each test starts the platform at 270 x 480, builds a small scene, steps
 * frames and reads pixels back from PNG files, or pushes SDL events and watches what components
 * receive. A requested screenshot is written while a following frame runs, so the request has to
 * come before the Frames call whose picture is wanted.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records focus and pause callbacks as words in the order they arrive, so one comparison checks
// both the kinds and their order.
class FocusProbe : public Component {
  public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

class ApplicationTest : public testing_support::EngineFixture {
  protected:
    // The base fixture is set up first, as the application is started on top of it. A failed Init
    // ends SetUp before the hooks are installed.
    void SetUp() override {
        EngineFixture::SetUp();
        ApplicationOptions o;
        o.width = 270;
        o.height = 480;
        o.headless = true;
        ASSERT_TRUE(Application::Init(o));
        Application::InstallHooks();
    }
    // Takes things down in the reverse order: the runtime is reset while the platform is still up,
    // and the base fixture goes last. The screen size is static and Init changed it to 270 x 480,
    // so it is set back by hand.
    void TearDown() override {
        Runtime::Reset();
        Application::Shutdown();
        Screen::SetSize(1080, 1920, 1);
        EngineFixture::TearDown();
    }
    // Reads one pixel of a saved picture. The picture is converted to ARGB8888 first, so the
    // shifts hold for whatever format the PNG loads as, and rows are stepped by pitch in bytes
    // because they may be padded. A file that cannot be loaded gives a colour of all zeros.
    static SDL_Color PngPixel(const std::filesystem::path& file, int x, int y) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return {};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
        return {Uint8(v >> 16), Uint8(v >> 8), Uint8(v), Uint8(v >> 24)};
    }
};

TEST_F(ApplicationTest, HeadlessFrameIsWrittenToPngWithTheRectWhereItWasPlaced) {
    EXPECT_EQ(Screen::width(), 270);
    EXPECT_EQ(Screen::height(), 480);
    auto* go = GameObject::Create<RectTransform>("Canvas");
    go->AddComponent<Canvas>();
    auto* rt =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("Red", go->transform())->transform());
    // The 400 units of width cover 100 pixels, so 4 units make a pixel. The offset of 40 is then
    // 10 pixels from the left, 80 is 20 from the top, and the height of 200 is 50 pixels, ending
    // at 70.
    rt->Place({0, 1}, {0, 1}, {40, -80}, {400, 200});  // canvas units: pixels 10..110 x 20..70
    rt->gameObject()->AddComponent<Image>()->color = Color(1, 0, 0);
    std::filesystem::path png = dataDir / "shots" / "frame.png";
    Application::RequestScreenshot(png);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(png));
    // The second point lies 10 pixels right of the rect's edge at 110, the third 5 pixels above
    // its top at 20. A rect that is shifted or wrongly scaled fails one of them.
    SDL_Color in = PngPixel(png, 60, 45), out = PngPixel(png, 120, 45), above = PngPixel(png, 60, 15);
    EXPECT_EQ(in.r, 255);
    EXPECT_EQ(in.g, 0);
    EXPECT_EQ(out.r, 0);
    EXPECT_EQ(above.r, 0);
}

TEST_F(ApplicationTest, WindowEventsBecomeApplicationMessagesAndQuitEndsThePump) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    Frames(1);
    // The order in which a window is minimized and brought back. Focus and pause are separate
    // messages, so all four must arrive.
    const Uint8 events[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                            SDL_WINDOWEVENT_FOCUS_GAINED};
    for (Uint8 type : events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = type;
        SDL_PushEvent(&e);
    }
    // A single call has to drain the whole queue, and it returns true as long as no quit was among
    // the events.
    EXPECT_TRUE(Application::PumpEvents());
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Application::PumpEvents());
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationTest, GalleryBuildsAndDrawsWithoutErrors) {
    Gallery::Register();
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene("gallery"));
    std::filesystem::path png = dataDir / "gallery.png";
    Frames(2);
    Application::RequestScreenshot(png);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(png));
    // The capture was opened before the scene loaded, so errors from building the gallery count as
    // well as those from drawing it.
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, LogLevel::ERROR) << e.text;
}

TEST_F(ApplicationTest, ScreenshotToAnUnwritablePlaceIsLoggedNotThrown) {
    LogCapture log;
    Frames(1);
    // Directories cannot be made under /proc, even by root, so the save fails whoever runs the
    // test.
    EXPECT_FALSE(Application::SaveScreenshot("/proc/no/such/dir/x.png"));
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "[Platform] screenshot"));
}

// A frame leaves nothing of the one before it: where no camera paints the screen, it is cleared black.
TEST_F(ApplicationTest, EveryPixelIsClearedOrPaintedByACameraEachFrame) {
    struct Case {
        const char* what;
        Rect viewport;
        Camera::ClearFlags flags;
        SDL_Color left, right;  // pixels at x 60 and 210 of the second frame
    };
    // The cameras paint blue and the earlier frame is red, so a leftover pixel, a painted one and
    // a cleared one can all be told apart.
    const SDL_Color blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    const Case cases[] = {
        {"a camera on the whole screen", {0, 0, 1, 1}, Camera::ClearFlags::SOLID_COLOR, blue, blue},
        {"a camera on the left half", {0, 0, 0.5f, 1}, Camera::ClearFlags::SOLID_COLOR, blue, black},
        {"a camera that paints nothing", {0, 0, 1, 1}, Camera::ClearFlags::NOTHING, black, black},
    };
    // Gives each case a file name of its own, so a screenshot that was not written cannot be
    // mistaken for the one before.
    int shot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first frame paints the screen red, the second only what the case's camera paints.
        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto* rt = static_cast<RectTransform*>(
            GameObject::Create<RectTransform>("Red", canvas->transform())->transform());
        rt->Stretch();
        rt->gameObject()->AddComponent<Image>()->color = Color(1, 0, 0);
        Application::RequestScreenshot(dataDir / "red.png");
        Frames(1);
        // Proves that the red really reached the right-hand sample point. Without it, a black
        // result there would say nothing about clearing.
        ASSERT_EQ(PngPixel(dataDir / "red.png", 210, 240).r, 255);
        Object::Destroy(canvas);
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->rect = c.viewport;
        cam->clearFlags = c.flags;
        cam->backgroundColor = Color(0, 0, 1);
        const auto png = dataDir / ("frame" + std::to_string(shot++) + ".png");
        Application::RequestScreenshot(png);
        Frames(1);
        // The half viewport ends at x 135, so 60 lies inside it and 210 outside. Alpha is left out
        // of the comparison.
        for (auto [x, want] : {std::pair{60, c.left}, std::pair{210, c.right}}) {
            const SDL_Color got = PngPixel(png, x, 240);
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
                << "x " << x << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
        }
        Object::Destroy(cam->gameObject());
        // One more frame runs without the camera, so it is out of the way before the next case
        // paints its red frame.
        Frames(1);
    }
}

}  // namespace
