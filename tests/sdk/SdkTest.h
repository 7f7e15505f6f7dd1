/*
 * Adds the sdk layer to EngineFixture and gives tests helpers to advance time, change settings and
 * handle data files. The sdk is set up after the engine and reset before it is torn down, so it is
 * touched only while the test's data folder is in place.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "sdk/Sdk.h"
#include "tests/support/EngineFixture.h"

// A fresh data folder and freshly reset stand-ins, driven by Tick in 1/60 s frames.
class SdkTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::Sdk::Init({7, false, true});
        sdk::Sdk::Reset();
    }
    void TearDown() override {
        sdk::Sdk::Reset();
        EngineFixture::TearDown();
    }
    void Tick(double seconds) {
        // The 1e-9 stops rounding in the summed steps from adding a frame: 0.5 s runs 30 frames.
        // Part of a frame counts as a whole one, so 0.01 s runs one.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) sdk::Tick(1.0f / 60);
    }
    sdk::SdkConfig& Knobs() { return sdk::Sdk::MutableConfig(); }
    void WriteDataFile(const char* name, const std::string& text) {
        engine::FileUtil::WriteAtomic(engine::DataFolder::File(name), text);
    }
    // A file that can't be opened gives an empty list, while a line that isn't JSON throws.
    std::vector<nlohmann::json> JsonLines(const char* name) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(engine::DataFolder::File(name));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
