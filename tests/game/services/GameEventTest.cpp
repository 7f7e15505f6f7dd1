/*
 * Covers how GameEvent collects named parameters in order and stores each value as text, ready for
 * analytics.
 */
#include <gtest/gtest.h>

#include "game/services/GameEvent.h"

TEST(GameEvent, RepeatedNameOverwritesInPlaceAndEmptyNameIsIgnored) {
    GameEvent e = GameEvent::Create("rewarded_video");
    // Four calls leave two parameters: the second level replaces 3 with 4 but keeps first place,
    // and the empty name is dropped.
    e.Add("level", 3).Add("placement", "Victory").Add("level", 4).Add("", "x");
    ASSERT_EQ(e.EventParamaters().size(), 2u);
    EXPECT_EQ(e.EventParamaters()[0], (std::pair<std::string, std::string>{"level", "4"}));
    EXPECT_EQ(e.EventParamaters()[1].first, "placement");
    EXPECT_EQ(e.ToString(), "rewarded_video\nlevel: 4\nplacement: Victory");
    auto params = e.BuildParameters();
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].name, "level");
    EXPECT_EQ(std::get<std::string>(params[0].value), "4");
}

TEST(GameEvent, MissingValueIsCarriedAsEmptyText) {
    const char* none = nullptr;
    // A null value keeps its parameter with empty text, so the name still reaches analytics.
    GameEvent e = GameEvent::Create("Interstitial_show").Add("placement", none);
    ASSERT_EQ(e.EventParamaters().size(), 1u);
    EXPECT_EQ(e.EventParamaters()[0].second, "");
    EXPECT_EQ(GameEvent::Create("opencontinents").ToString(), "opencontinents");
}
