#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"

namespace testing_support {

// A clean engine per test: fresh data folder, seeded random generator, virtual time, settable clock.
class EngineFixture : public ::testing::Test {
  public:
    // The data folders of this process's fixtures still in the temporary folder.
    static std::vector<std::filesystem::path> LeftBehind();

  protected:
    static std::string DataDirPrefix();
    static std::vector<std::filesystem::path>& Created();
    void SetUp() override;
    void TearDown() override;
    // Runs 1/60 s frames covering the given seconds.
    void Step(float seconds);
    void Frames(int n);

    std::filesystem::path dataDir;
};

}  // namespace testing_support
