#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Debug.h"

// Every test binary runs headless: SDL's offscreen video and dummy audio, warnings and errors echoed.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Debug::SetMinimumEchoLevel(engine::LogLevel::WARNING);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
