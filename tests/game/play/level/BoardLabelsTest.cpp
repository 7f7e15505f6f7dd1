/*
 * Checks the power numbers over the enemies on the board: their colour against the hero's current
 * power, and their places when wide numbers stand close together. Both tests let the level settle
 * with Step before they read the labels.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/play/actors/TextNumber.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;

class BoardLabelsTest : public PlayFixture {
  protected:
    static engine::Color Tint(const CharBase* c) { return c->TxtPower()->TxtNumber()->color; }
};

TEST_F(BoardLabelsTest, EnemyNumbersTellWhetherTheHeroBeatsThemNow) {
    auto layout =
        Layout({{Cell(N, {{CharID::HERO, 5}}), Cell(N, {{CharID::ENEMY0_0, 3}, {CharID::ENEMY0_0, 9}})}});
    Start(&layout);
    Step(3);
    const auto& line = RoomAt(1, 0)->LstCharBase();
    ASSERT_EQ(line.size(), 2u);
    // The characters stand in the order of the layout, so the first is the 3 and the second the 9.
    // The colours are copies and keep what was shown before the grant.
    const engine::Color weak = Tint(line[0].Get()), strong = Tint(line[1].Get());
    EXPECT_GT(weak.g, weak.r) << "3 against 5: beatable";
    EXPECT_GT(strong.r, strong.g) << "9 against 5: too strong";
    // Raises the hero from 5 to 15, above the 9, without a fight or a move; two frames let the
    // label catch up.
    Play()->GrantPower(10);
    Frames(2);
    const engine::Color now = Tint(line[1].Get());
    EXPECT_GT(now.g, now.r) << "the tint follows the power the rules hold";
}

TEST_F(BoardLabelsTest, WideNumbersCloseTogetherStandOnDifferentRows) {
    auto layout = Layout({{Cell(N, {{CharID::HERO, 5}}), Cell(N, {{CharID::ENEMY0_0, 2383},
                                                                  {CharID::ENEMY0_0, 4758},
                                                                  {CharID::ENEMY0_0, 1234},
                                                                  {CharID::ENEMY0_0, 9876}})}});
    Start(&layout);
    Step(3);
    std::vector<engine::Vec3> at;
    for (const auto& c : RoomAt(1, 0)->LstCharBase())
        at.push_back(c->TxtPower()->TxtNumber()->transform()->position());
    ASSERT_EQ(at.size(), 4u);
    // Each pair is looked at once. Labels far enough apart sideways may share a row, so only the
    // others need the height difference.
    for (size_t i = 0; i < at.size(); ++i)
        for (size_t j = i + 1; j < at.size(); ++j) {
            const bool sideBySide = std::abs(at[i].x - at[j].x) < 1.8f;  // "9,876" is about 1.8 wide
            if (sideBySide) {
                EXPECT_GE(std::abs(at[i].y - at[j].y), 0.5f) << "labels " << i << " and " << j;
            }
        }
}

}  // namespace
