/*
 * Runs short script texts through a ScriptRunner and checks what the game, the output stream and
 * the quit callback get from them. A test loads a text, then Run alternates one runner tick with
 * one engine frame until the runner is finished. Input that reaches the probe components is
 * appended to one shared log, which the tests compare in order, while state lines, screenshot
 * paths and the exit code land in the fixture. Commands and state fields are registered on the
 * class, not on a runner, so the fixture clears them around each test.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptSteps.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// One log for the whole process, so components can write to it without knowing the test. It
// outlives a test, which is why SetUp empties it.
std::vector<std::string>& Events() {
    static std::vector<std::string> log;
    return log;
}

// The whole screen as one UI target that logs what reaches it, with positions.
class Surface : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
  public:
    void OnPointerDown(PointerEventData& e) override { Log("down", e.position); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e.position); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e.position); }
    // Logged without a position, so the expected lists do not depend on how far the finger has
    // moved when a drag is recognised.
    void OnBeginDrag(PointerEventData&) override { Events().push_back("begin"); }
    // Counted and not logged, because the number of moves depends on the frames a drag takes.
    // Tests check only a lower bound.
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData& e) override { Log("end", e.position); }
    int drags = 0;

  private:
    static void Log(const char* what, Vec2 p) {
        // Rounds to whole pixels, so a small float error such as 269.9999 still logs as 270.
        Events().push_back(std::string(what) + "@" + std::to_string(static_cast<int>(std::lround(p.x))) +
                           "," + std::to_string(static_cast<int>(std::lround(p.y))));
    }
};

// Reports a hit on its target for any position, so the tests need no layout or geometry. The
// target must be set before the first event.
class WholeScreen : public BaseRaycaster {
  public:
    Handle<GameObject> target;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.gameObject = target;
        r.module = this;
        r.screenPosition = e.position;
        out.push_back(r);
    }
};

// Polls the key in Update, so a scripted key press has to be visible to a game frame, while focus
// and pause must arrive through the component callbacks.
class AppProbe : public Behaviour {
  public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::ESCAPE)) Events().push_back("escape");
    }
    void OnApplicationFocus(bool focused) override { Events().push_back(focused ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { Events().push_back(paused ? "pause" : "resume"); }
};

}  // namespace

class ScriptRunnerTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(540, 960);  // half the reference: canvas pixels map at 0.5
        InputSystem::ResetState();
        InputSystem::Install();
        ScriptRunner::ClearRegistrations();
        Events().clear();
        runner.SetOutput(&out);
        // The callbacks only write down what was asked for: a scripted quit must not end the test
        // process. The screenshot callback answers true without making a file.
        runner.SetCallbacks({[this](const std::string& p) {
                                 shots.push_back(p);
                                 return true;
                             },
                             [this](int code) { quitCode = code; }, nullptr, nullptr});
    }
    void TearDown() override {
        // A registered lambda may hold references to locals of the test body, as "press" does with
        // its counter, so none may stay registered once the test is over.
        ScriptRunner::ClearRegistrations();
        InputSystem::ResetState();
        EngineFixture::TearDown();
    }

    // Puts the handler and the raycaster on one object and returns the handler, so a test can read
    // its drag count after the run.
    Surface* MakeSurface() {
        GameObject* go = GameObject::Create("surface");
        auto* s = go->AddComponent<Surface>();
        go->AddComponent<WholeScreen>()->target = go;
        return s;
    }

    // Ticks the runner before each frame, as main does.
    int Run(int maxFrames = 2000) {
        int frames = 0;
        for (; frames < maxFrames; ++frames) {
            // The tick that finishes the script gets no frame after it, so the result counts only
            // frames that were run. The limit keeps a script that does not end from hanging the
            // test.
            runner.Tick();
            if (runner.finished()) break;
            Frames(1);
        }
        return frames;
    }
    // Expects one JSON value on each line of the output. Anything else written there makes parse
    // throw, which fails the test.
    std::vector<nlohmann::json> StateLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }

    ScriptRunner runner;
    std::ostringstream out;
    std::vector<std::string> shots;
    // -1 means that no quit was asked for; 0 and 2 are codes the runner really passes.
    int quitCode = -1;
};

TEST_F(ScriptRunnerTest, BadLinesStopTheRunWithTheirLineNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Some of these are refused for their value and not their form: 3e9 is whole but above the
    // 32-bit integer range, 2027 is no leap year, April has 30 days, and "-3" has no unit.
    const Case cases[] = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"tap 1", "tap takes 2 numbers"},
        {"tap 1 x", "not a number: 'x'"},
        {"wait -1", "seconds >= 0"},
        {"frames 1.5", "whole count"},
        {"frames 3e9", "whole count up to"},
        {"drag 1 2 3 4", "drag takes 5 numbers"},
        {"key nope", "key takes one key name"},
        {"focus maybe", "focus takes lost or gained"},
        {"pause", "pause takes on or off"},
        {"clock +3x", "clock takes"},
        {"clock set 2026-13-01T00:00:00", "clock takes"},
        {"clock set 2027-02-29T10:00:00", "clock takes"},
        {"clock set 2027-04-31", "clock takes"},
        {"clock -3", "clock takes"},
        {"screenshot ../shot.png", "screenshot takes one .png path"},
        {"screenshot shot.jpg", "screenshot takes one .png path"},
        {"state now", "state takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        // The runner and this field are shared by all cases, so a 2 left by the case before would
        // hide a missing quit.
        quitCode = -1;
        // The bad line is the fourth: the comment and the blank line count too, and the carriage
        // return after "wait 1" must not be taken for an error.
        std::string text = "# a comment\n\nwait 1\r\n" + std::string(c.line) + "\nquit\n";
        EXPECT_FALSE(runner.LoadText(text, "session.txt"));
        EXPECT_EQ(runner.exitCode(), 2);
        EXPECT_TRUE(log.Contains(LogLevel::ERROR, "session.txt:4: ")) << log.Entries().back().text;
        EXPECT_TRUE(log.Contains(c.message)) << log.Entries().back().text;
        // One tick is enough to quit with 2, so the valid "wait 1" ahead of the bad line is not
        // run first.
        runner.Tick();
        EXPECT_EQ(quitCode, 2);
        EXPECT_TRUE(runner.finished());
    }
}

TEST_F(ScriptRunnerTest, StateLinesAndTiming) {
    ScriptRunner::RegisterStateField("level", [] { return nlohmann::json(7); });
    // Three frames and then one second give 3 + 60 = 63, at time 63 / 60 = 1.05. The last "state"
    // stands after "quit" and must leave no line.
    ASSERT_TRUE(runner.LoadText("frames 3\nstate\nwait 1\nstate\nquit\nstate\n"));
    Run();
    EXPECT_EQ(quitCode, 0);
    auto lines = StateLines();
    ASSERT_EQ(lines.size(), 2u) << "nothing runs after quit";
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_EQ(lines[1]["frame"], 63) << "a second of script time is 60 virtual frames";
    EXPECT_EQ(lines[1]["level"], 7);
    EXPECT_TRUE(lines[0].contains("scene"));
    EXPECT_NEAR(lines[1]["time"].get<double>(), 63.0 / 60.0, 1e-3);
    // Compares the raw text, because a parsed nlohmann::json object sorts its keys and loses the
    // written order.
    EXPECT_EQ(out.str().substr(0, 9), "{\"scene\":") << "engine fields come first";
}

TEST_F(ScriptRunnerTest, TapReachesTheHandlerThroughTheCanvasRule) {
    MakeSurface();
    // The second tap maps to x = 100 * 0.5 = 50, and 1800 * 0.5 = 900 from the top is 960 - 900 =
    // 60 from the bottom.
    ASSERT_TRUE(runner.LoadText("tap 540 960\ntap 100 1800\n"));
    Run();
    EXPECT_EQ(quitCode, 0) << "the end of the script ends the session";
    // Canvas (540, 960) top-left on a 540x960 screen is (270, 480) from the bottom left.
    EXPECT_THAT(Events(), testing::ElementsAre("down@270,480", "up@270,480", "click@270,480", "down@50,60",
                                               "up@50,60", "click@50,60"));
}

TEST_F(ScriptRunnerTest, DragMovesTheFingerOverTime) {
    Surface* surface = MakeSurface();
    ASSERT_TRUE(runner.LoadText("drag 100 1000 900 1000 0.5\n"));
    int frames = Run();
    // Half a second at 60 frames a second is 30 frames. The drag count below is allowed to be a
    // little lower, since not each of them has to deliver a move.
    EXPECT_GE(frames, 30);
    // The release comes before the end of the drag, and no click follows it.
    EXPECT_THAT(Events(), testing::ElementsAre("down@50,460", "begin", "up@450,460", "end@450,460"));
    EXPECT_GE(surface->drags, 25);
}

TEST_F(ScriptRunnerTest, AFingerSinkTakesTheFingersAndGivesThemBack) {
    MakeSurface();
    std::vector<std::string> taken;
    ScriptSteps::SetFingerSink([&taken](unsigned type, Vec2 at) {
        taken.push_back(std::to_string(type) + "@" + std::to_string(std::lround(at.x)) + "," +
                        std::to_string(std::lround(at.y)));
    });
    ASSERT_TRUE(runner.LoadText("tap 540 960\ndrag 100 1000 900 1000 0.2\n"));
    Run();
    // The sink holds a reference to the local list, so it has to be removed before that list goes
    // away.
    ScriptSteps::SetFingerSink(nullptr);
    EXPECT_TRUE(Events().empty()) << "the game saw none of the sunk fingers";
    // Two events from the tap, then at least a press, one move and a release from the drag.
    ASSERT_GE(taken.size(), 5u);
    const std::string down = std::to_string(SDL_FINGERDOWN), up = std::to_string(SDL_FINGERUP);
    EXPECT_EQ(taken[0], down + "@270,480");
    EXPECT_EQ(taken[1], up + "@270,480");
    EXPECT_EQ(taken[2], down + "@50,460");
    EXPECT_EQ(taken.back(), up + "@450,460");

    // The same runner takes a second script after finishing the first, and with the sink gone the
    // finger reaches the surface again.
    ASSERT_TRUE(runner.LoadText("tap 540 960\n"));
    Run();
    EXPECT_THAT(Events(), testing::ElementsAre("down@270,480", "up@270,480", "click@270,480"));
}

TEST_F(ScriptRunnerTest, GameCommandsPlugIn) {
    Surface* surface = MakeSurface();
    // The factory runs while the text is loaded: an empty result with an error text refuses the
    // whole script, otherwise the returned step is run later. The canvas positions are therefore
    // converted with the screen size at load time.
    ScriptRunner::RegisterCommand(
        "swipe", [](const ScriptRunner::Args& args, std::string& error) -> std::optional<ScriptStep> {
            if (args.size() != 1 || args[0] != "right") {
                error = "swipe takes right";
                return std::nullopt;
            }
            return ScriptSteps::Drag(ScriptSteps::CanvasToScreen({200, 960}),
                                     ScriptSteps::CanvasToScreen({800, 960}), 0.2f);
        });
    {
        LogCapture log;
        EXPECT_FALSE(runner.LoadText("state\nswipe up\n"));
        // A text loaded without a name is reported as "script".
        EXPECT_TRUE(log.Contains("script:2: swipe takes right"));
    }
    ASSERT_TRUE(runner.LoadText("swipe right\n"));
    Run();
    EXPECT_THAT(Events(), testing::ElementsAre("down@100,480", "begin", "up@400,480", "end@400,480"));
    EXPECT_GT(surface->drags, 0);
}

TEST_F(ScriptRunnerTest, KeysFocusPauseClockAndScreenshots) {
    GameObject::Create("probe")->AddComponent<AppProbe>();
    ASSERT_TRUE(
        runner.LoadText("key back\nfocus lost\nfocus gained\npause on\npause off\n"
                        "clock set 2026-12-24T10:00:00\nclock +2d\nclock -3d\nclock -2h\nclock +30m\n"
                        "screenshot shots/a.png\n"));
    Run();
    EXPECT_THAT(Events(), testing::ElementsAre("escape", "unfocus", "focus", "pause", "resume"));
    // From the 24th at 10:00, two days on and three back give the 23rd, and two hours back and 30
    // minutes on give 08:30. Seconds are cut off, so time passing during the run does not matter.
    EXPECT_EQ(Clock::FormatLocal(Clock::Now()).substr(0, 16), "2026-12-23 08:30");
    EXPECT_THAT(shots, testing::ElementsAre("shots/a.png"));
}

TEST_F(ScriptRunnerTest, MissingFileIsAParseError) {
    LogCapture log;
    EXPECT_FALSE(runner.Load(dataDir / "nope.txt"));
    EXPECT_EQ(runner.exitCode(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "cannot read"));
}

TEST_F(ScriptRunnerTest, AFolderOrADeviceIsNotASession) {
    std::filesystem::create_directories(dataDir / "folder");
    // The link has a harmless name but leads to a device that has no end, so the check must look
    // at what the link points to before anything is read.
    std::filesystem::create_symlink("/dev/zero", dataDir / "zero.txt");
    for (const char* name : {"folder", "zero.txt"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(runner.Load(dataDir / name));
        EXPECT_EQ(runner.exitCode(), 2);
        EXPECT_TRUE(log.Contains(LogLevel::ERROR, "not a regular file"));
    }
}

TEST_F(ScriptRunnerTest, AFailingStateFieldIsNullAndLogged) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    ScriptRunner::RegisterStateField("hero", []() -> nlohmann::json { throw std::runtime_error("no hero"); });
    ScriptRunner::RegisterStateField("level", [] { return nlohmann::json(3); });
    LogCapture log;
    // One failing field costs only its own value: the line is still written, with null for it and
    // the other fields intact.
    ASSERT_TRUE(runner.LoadText("state\n"));
    Run();
    auto lines = StateLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]["hero"].is_null());
    EXPECT_EQ(lines[0]["level"], 3);
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "state field hero failed: no hero"));
}

TEST_F(ScriptRunnerTest, AStepThatCannotRunStopsTheSessionWithCodeTwo) {
    int ran = 0;
    ScriptRunner::RegisterCommand("press", [&ran](const ScriptRunner::Args& args, std::string&) {
        // The name is copied into the step, which runs long after the arguments were parsed.
        // Loading succeeds, since the failure is thrown only when the step runs.
        return std::optional<ScriptStep>(ScriptSteps::Once([&ran, name = args.at(0)] {
            ++ran;
            throw ScriptFailure("no button " + name);
        }));
    });
    LogCapture log;
    ASSERT_TRUE(runner.LoadText("wait 0.1\npress Claim\nstate\n"));
    Run();
    // The failed step is not tried again on a later tick.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(quitCode, 2);
    EXPECT_EQ(runner.exitCode(), 2);
    EXPECT_TRUE(out.str().empty()) << "the lines after the failed one do not run";
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "line 2: no button Claim (press Claim)"));
}
