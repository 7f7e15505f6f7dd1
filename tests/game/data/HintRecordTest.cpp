#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/PlayerData.h"
#include "tests/support/EngineFixture.h"

namespace {

class HintRecordTest : public testing_support::EngineFixture {};

// A record written before hints existed gives the three free hints; the count and the paid state survive a
// write and a read; a negative count is refused and keeps the default.
TEST_F(HintRecordTest, FreeHintsDefaultAndRoundTrip) {
    nlohmann::json old = PlayerData::CreateNew().ToJson();
    old.erase("freeHints");
    old.erase("hintPaid");
    EXPECT_EQ(PlayerData::FromJson(old).freeHints, 3);
    EXPECT_EQ(PlayerData::FromJson(old).hintPaid, "");

    PlayerData used = PlayerData::CreateNew();
    used.freeHints = 0;
    used.hintPaid = "L4:00ff";
    const PlayerData back = PlayerData::FromJson(nlohmann::json::parse(used.ToJson().dump()));
    EXPECT_EQ(back.freeHints, 0);
    EXPECT_EQ(back.hintPaid, "L4:00ff");

    nlohmann::json bad = used.ToJson();
    bad["freeHints"] = -2;
    EXPECT_EQ(PlayerData::FromJson(bad).freeHints, 3);
}

}  // namespace
