#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Debug.h"
#include "tests/support/EngineFixture.h"

namespace {
// A run leaves nothing in the temporary folder: every fixture's data folder is gone at the end.
class NothingLeftBehind : public ::testing::Environment {
  public:
    void TearDown() override {
        for (const auto& path : testing_support::EngineFixture::LeftBehind())
            ADD_FAILURE() << "a test left its data folder behind: " << path;
    }
};
}  // namespace

// Every test binary runs headless: SDL's offscreen video and dummy audio, warnings and errors echoed.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetMinimumEchoLevel(engine::LogLevel::WARNING);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NothingLeftBehind);
    return RUN_ALL_TESTS();
}
