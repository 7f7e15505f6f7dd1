#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/core/Random.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"

namespace testing_support {

void EngineFixture::SetUp() {
    // A table that starts each case afresh calls SetUp again: the last case's folder goes first.
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    engine::Runtime::Reset();
    engine::Debug::SetMinimumEchoLevel(engine::LogLevel::WARNING);
    engine::Time::SetVirtualClock(true);
    engine::Random::Seed(12345);
    static int counter = 0;
    dataDir = std::filesystem::temp_directory_path() / (DataDirPrefix() + std::to_string(counter++));
    std::filesystem::remove_all(dataDir);
    Created().push_back(dataDir);
    engine::DataFolder::Set(dataDir);
    engine::PlayerPrefs::Reload();
    engine::Clock::Set(std::chrono::system_clock::from_time_t(1766000000));  // a fixed December 2025 day
}

void EngineFixture::TearDown() {
    engine::Runtime::Reset();
    engine::Resources::Clear();
    engine::PlayerPrefs::Reload();
    engine::Clock::UseSystemClock();
    // With an error_code, a failed clean-up doesn't throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

std::string EngineFixture::DataDirPrefix() { return "parapet-test-" + std::to_string(::getpid()) + "-"; }

std::vector<std::filesystem::path>& EngineFixture::Created() {
    static std::vector<std::filesystem::path> created;
    return created;
}

// Only the folders this process made: another process that once had the same id may have left its own.
std::vector<std::filesystem::path> EngineFixture::LeftBehind() {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& path : Created())
        if (std::filesystem::exists(path, ec)) out.push_back(path);
    return out;
}

void EngineFixture::Step(float seconds) { engine::Runtime::Step(seconds); }
void EngineFixture::Frames(int n) { engine::Runtime::StepFrames(n); }

}  // namespace testing_support
