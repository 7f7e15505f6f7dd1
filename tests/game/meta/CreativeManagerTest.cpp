/*
 * Runs the showcase level's scripted opening on a live level and checks how it hands over to play.
 * The first test follows the script frame by frame: the hero's animations, the landing and three
 * staggered room openings, then a drag that shows normal play has taken over. The other two leave
 * that path: a replay gets the ordinary opening with no room hidden, and a manager disabled part
 * way leaves the hero in HELLO for good. SetUp registers the showcase templates before a test
 * calls Start.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/time/Time.h"
#include "game/meta/CreativeManager.h"
#include "game/play/actors/BossNormal.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/scenes/ShowcaseTemplates.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

// The real showcase level (the second) on a record that has not seen its opening yet.
class CreativeManagerTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ShowcaseTemplates::Register();
        showcase = true;
    }
    bool Active(int x, int y) const { return RoomAt(x, y)->gameObject()->activeSelf(); }
    // Empty handles are skipped, so a room with no characters left counts as shown.
    bool CharsShown(int x, int y) const {
        for (const auto& c : RoomAt(x, y)->LstCharBase())
            if (c.Get() && !c->gameObject()->activeSelf()) return false;
        return true;
    }
    // Asks HasInstance first, so a level started without the manager yields nullptr for the tests
    // to assert on.
    CreativeManager* Showcase() const {
        return CreativeManager::HasInstance() ? CreativeManager::Instance() : nullptr;
    }
};

TEST_F(CreativeManagerTest, DanceKickTumbleLandingThenTheHiddenRoomsOpenApartAndTheLevelPlays) {
    Start(nullptr, 1, false);
    Frames(1);
    ASSERT_EQ(Level()->Level(), 2);
    ASSERT_NE(Showcase(), nullptr);
    EXPECT_TRUE(manager->PlayerData().ShowCreative) << "marked at once: the opening plays once per record";
    EXPECT_EQ(Status(), HeroMain::Status::HELLO);
    BossNormal* girl = Showcase()->girl.Get();
    ASSERT_NE(girl, nullptr);
    EXPECT_FALSE(CharsShown(6, 1)) << "the dance room waits empty";
    EXPECT_FALSE(Active(3, 6));
    EXPECT_FALSE(Active(3, 7));
    EXPECT_LT(engine::Vec3::Distance(Hero()->transform()->position(), RoomAt(6, 1)->GlobalHeroPositon()),
              1e-3f);

    // Follow the script frame by frame: the hero's animations in order, the landing and each opening.
    std::vector<std::string> anims;
    std::optional<float> landed, opened0, opened1, opened2;
    const engine::Vec3 home = RoomAt(3, 8)->GlobalHeroPositon();
    // The bound of 1200 frames makes a script that never leaves HELLO fail the checks below
    // instead of hanging the run.
    for (int f = 0; f < 60 * 20 && Status() == HeroMain::Status::HELLO; ++f) {
        Frames(1);
        const float now = engine::Time::time();
        const std::string& anim = Hero()->Hr_Rig()->CurrentAnim(0);
        // Records changes, not frames: an animation that plays for fifty frames adds one entry, so
        // the list can be compared with the script directly.
        if (anims.empty() || anims.back() != anim) anims.push_back(anim);
        if (!landed && engine::Vec3::Distance(Hero()->transform()->position(), home) < 1e-3f) landed = now;
        if (!opened0 && CharsShown(6, 1)) opened0 = now;
        if (!opened1 && Active(3, 6)) opened1 = now;
        if (!opened2 && Active(3, 7)) opened2 = now;
    }
    const std::vector<std::string> script{"dance", "drop_start_1", "drop_start_2", "drop", "drop_end"};
    // One more than the five scripted names, so an animation must also have followed drop_end; it
    // also keeps begin() + 5 below within the vector.
    ASSERT_GE(anims.size(), script.size() + 1);
    EXPECT_EQ(std::vector<std::string>(anims.begin(), anims.begin() + 5), script);
    ASSERT_TRUE(landed && opened0 && opened1 && opened2);
    EXPECT_NEAR(*opened0, *landed, 0.02f) << "the first room opens as the hero lands";
    // The openings are measured from one another, which puts the third room about 1.2 seconds
    // after the landing.
    EXPECT_NEAR(*opened1 - *opened0, 0.6f, 0.02f);
    EXPECT_NEAR(*opened2 - *opened1, 0.6f, 0.02f);
    EXPECT_FALSE(girl->gameObject()->activeSelf());

    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_EQ(Hero()->Room(), RoomAt(3, 8));
    DragHeroTo(3, 7);
    Settle();
    EXPECT_EQ(Hero()->Room(), RoomAt(3, 7)) << "the level then plays as usual";
    EXPECT_EQ(Hero()->Power(), 16);
}

TEST_F(CreativeManagerTest, AReplayAfterTheShowcaseUsesTheNormalOpening) {
    Start(nullptr, 1);
    Settle(20);
    ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    engine::Handle<CreativeManager> first(Showcase());
    Play()->Replay();
    Frames(2);
    EXPECT_EQ(Status(), HeroMain::Status::HELLO);
    EXPECT_TRUE(Active(3, 6) && Active(3, 7) && CharsShown(6, 1)) << "no room hidden";
    EXPECT_LT(engine::Vec3::Distance(Hero()->transform()->position(), RoomAt(3, 8)->GlobalHeroPositon()),
              1e-3f);
    Settle(6);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE) << "the whole-castle view, then play";
}

TEST_F(CreativeManagerTest, ADisabledShowcaseStopsWithoutCallingBack) {
    Start(nullptr, 1, false);
    // Far enough in for the script to be under way but not finished; the 12 seconds after the
    // disable would show any movement or opening still pending.
    Step(1.5f);
    ASSERT_NE(Showcase(), nullptr);
    Showcase()->SetEnabled(false);
    const engine::Vec3 stopped = Hero()->transform()->position();
    Step(12);
    EXPECT_EQ(Status(), HeroMain::Status::HELLO) << "the level is never handed back";
    EXPECT_EQ(Hero()->transform()->position(), stopped);
    EXPECT_FALSE(Active(3, 6));
}

}  // namespace
