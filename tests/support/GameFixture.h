#pragma once
#include "game/core/GameContext.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A clean engine and a context of the test's own: every manager the test creates registers here, and
// nothing of an earlier test is found.
class GameFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context.Clear();
        GameContext::Use(&context);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameContext::Use(nullptr);
    }

    GameContext context;
};

}  // namespace testing_support
