/*
 * Runs the platform layer headless at 270 by 480 and checks screenshots, window events and the
 * gallery scene. Each test starts the application in SetUp and shuts it down in TearDown, so
 * objects built in between can be drawn. A requested screenshot is taken by a later frame, so
 * tests step frames before they look for the file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Keeps the order in which focus and pause messages arrive, as words that a test can compare.
class FocusProbe : public Component {
  public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

class ApplicationTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ApplicationOptions o;
        o.width = 270;
        o.height = 480;
        o.headless = true;
        ASSERT_TRUE(Application::Init(o));
        Application::InstallHooks();
    }
    void TearDown() override {
        // Objects are removed while the application is still up, so their cleanup comes before the
        // shutdown. The screen size is static and is put back for later tests.
        Runtime::Reset();
        Application::Shutdown();
        Screen::SetSize(1080, 1920, 1);
        EngineFixture::TearDown();
    }
    // Reads one pixel of a PNG after converting it to ARGB8888, so the shifts below hold whatever
    // the file's own layout. A file that cannot be loaded gives all zeros.
    static SDL_Color PngPixel(const std::filesystem::path& file, int x, int y) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return {};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        // The pitch counts bytes per row, so the row is found on a byte pointer before the cast to
        // 32-bit pixels.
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
    rt->Place({0, 1}, {0, 1}, {40, -80}, {400, 200});  // canvas units: pixels 10..110 x 20..70
    rt->gameObject()->AddComponent<Image>()->color = Color(1, 0, 0);
    // The test does not create the "shots" folder itself.
    std::filesystem::path png = dataDir / "shots" / "frame.png";
    Application::RequestScreenshot(png);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(png));
    // With the rect at pixels 10..110 by 20..70, (60, 45) lies inside, (120, 45) is 10 pixels past
    // its right edge and (60, 15) is 5 above its top.
    SDL_Color in = PngPixel(png, 60, 45), out = PngPixel(png, 120, 45), above = PngPixel(png, 60, 15);
    EXPECT_EQ(in.r, 255);
    EXPECT_EQ(in.g, 0);
    EXPECT_EQ(out.r, 0);
    EXPECT_EQ(above.r, 0);
}

TEST_F(ApplicationTest, WindowEventsBecomeApplicationMessagesAndQuitEndsThePump) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    Frames(1);
    const Uint8 events[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                            SDL_WINDOWEVENT_FOCUS_GAINED};
    for (Uint8 type : events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = type;
        SDL_PushEvent(&e);
    }
    EXPECT_TRUE(Application::PumpEvents());
    // Lost focus gives blur, minimizing gives pause, restoring gives resume and regained focus
    // gives focus, all in one pump and in the order pushed.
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
    // Two frames go by before the request, so the picture shows the scene after it has started.
    Application::RequestScreenshot(png);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(png));
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, LogLevel::ERROR) << e.text;
}

TEST_F(ApplicationTest, ScreenshotToAnUnwritablePlaceIsLoggedNotThrown) {
    LogCapture log;
    Frames(1);
    // /proc takes no new folders, so the path cannot be made even by a privileged user.
    EXPECT_FALSE(Application::SaveScreenshot("/proc/no/such/dir/x.png"));
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "[Platform] screenshot"));
}

}  // namespace
