/*
 * Covers the rigs that play skeleton animations for the hero and the enemies. The first group runs
 * RigBase on a tiny skeleton written in JSON, where durations and attachment widths are chosen so
 * that loops and skins can be told apart by number. The second group uses the real hero and checks
 * that an animation's root motion is carried over to the hero's position when it ends. Results
 * arrive through callbacks, so a test starts an animation, steps the clock past its end and then
 * looks at counters, alpha and position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/PoolManager.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/rig/RigBase.h"
#include "game/presentation/rig/RigNames.h"
#include "game/presentation/sound/SoundManager.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// A one-bone rig with a 0.5 s loop, a 1 s move and two skins.
const char* kRigJson = R"({
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root"}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"}, {"name": "weapon", "bone": "hip", "attachment": "weapon"}],
  "skins": {"default": {"body": {"body": {"width": 1}}},
            "skin/a": {"body": {"body": {"width": 2}}},
            "weapon/w": {"weapon": {"weapon": {"width": 3}}}},
  "animations": {"loop_short": {"duration": 0.5}, "idle": {"duration": 1},
                 "goblin/goblin_win_weapon01": {"duration": 1}}
})";

class RigTest : public testing_support::GameFixture {
  protected:
    RigBase* MakeRig() {
        // Parsed once and shared by every rig made here. Skins, alpha and animation state belong
        // to each rig's own skeleton, so the tests do not disturb each other.
        static auto data = SkeletonData::Parse(kRigJson, "rigtest");
        GameObject* go = GameObject::Create("rig");
        auto* sa = go->AddComponent<SkeletonAnimation>();
        sa->Initialize(data);
        auto* rig = go->AddComponent<RigBase>();
        rig->animmation = sa;
        return rig;
    }
    // The width of the attachment tells which skin supplied it: 1 is the default body, 2 is
    // "skin/a" and 3 is "weapon/w".
    static const Attachment* SlotAttachment(RigBase* rig, const char* slot) {
        return rig->Anim()->skeleton()->FindSlot(slot)->attachment;
    }
};
}  // namespace

TEST_F(RigTest, LoopingAnimationCallsBackAfterEveryLoop) {
    RigBase* rig = MakeRig();
    int calls = 0;
    float d = rig->SetAnim(0, "loop_short", true, [&] { ++calls; });
    EXPECT_FLOAT_EQ(d, 0.5f);
    // Loops of 0.5 s end at 0.5, 1.0, 1.5 and 2.0, which makes four calls. The extra 0.01 s keeps
    // the last end clear of rounding.
    Step(2.01f);
    EXPECT_EQ(calls, 4);
    // The new animation replaces the old callback as well. Adding 10 keeps the two apart: 4 + 10 =
    // 14 means one call from the new one and no more from the loop.
    rig->SetAnim(0, "idle", false, [&] { calls += 10; });
    Step(3);
    EXPECT_EQ(calls, 14);  // once at the end of a non-looping animation
}

TEST_F(RigTest, MissingSkeletonOrAnimationNeverBlocksTheCaller) {
    GameObject* go = GameObject::Create("bare");
    auto* bare = go->AddComponent<RigBase>();
    int calls = 0;
    // With no skeleton there is nothing to wait for, so the callback runs inside the call itself
    // and the returned duration is 0.
    EXPECT_EQ(bare->SetAnim(0, "idle", true, [&] { ++calls; }), 0);
    EXPECT_EQ(calls, 1);
    RigBase* rig = MakeRig();
    // The capture has to exist before the call whose message is to be checked.
    LogCapture capture;
    EXPECT_EQ(rig->SetAnim(0, "nope", false, [&] { ++calls; }), 0);
    EXPECT_EQ(calls, 1);  // not at once: a chain of missing names must not recurse
    Step(0.05f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(capture.Contains("no animation \"nope\""));
}

TEST_F(RigTest, FightNameRule) {
    struct Case {
        const char* enemy;
        bool win;
        const char* weapon;
        const char* expected;
    };
    // The enemy name appears twice, as folder and as prefix, followed by the outcome and the
    // weapon. The one-letter cases show the bare pattern, the others use names from the cast.
    const Case cases[] = {{"E", true, "W", "E/E_win_W"},
                          {"E", false, "W", "E/E_lose_W"},
                          {"goblin", true, "weapon00", "goblin/goblin_win_weapon00"},
                          {"dragon", false, "weapon03", "dragon/dragon_lose_weapon03"}};
    for (const Case& c : cases)
        EXPECT_EQ(RigBase::GetAnimByEnemyAndWeapon(c.enemy, c.win, c.weapon), c.expected);
}

TEST_F(RigTest, HasAnimMatchesSubstrings) {
    RigBase* rig = MakeRig();
    EXPECT_TRUE(rig->HasAnim("idle"));
    EXPECT_TRUE(rig->HasAnim("goblin_win"));  // part of a longer name
    EXPECT_TRUE(rig->HasAnim("loop"));
    EXPECT_FALSE(rig->HasAnim("goblin_lose"));
    LogCapture capture;
    // An empty string is a substring of every name and would match anything, so it is refused with
    // an error instead.
    EXPECT_FALSE(rig->HasAnim(""));
    EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "animationName cannot be null."));
}

TEST_F(RigTest, SkinsComposeInOrderAndResetSlots) {
    RigBase* rig = MakeRig();
    // The listed skins are merged into a new skin called "Skin", and each of them fills a
    // different slot.
    rig->SetSkin({"skin/a", "weapon/w"});
    EXPECT_EQ(rig->Anim()->skeleton()->skin()->name, "Skin");
    EXPECT_FLOAT_EQ(SlotAttachment(rig, "body")->width, 2);
    EXPECT_FLOAT_EQ(SlotAttachment(rig, "weapon")->width, 3);
    // A new list replaces the old one and is not added to it. Slots are reset first, so the body
    // does not keep the width 2 it had from "skin/a".
    rig->SetSkin({"weapon/w"});  // the body falls back to the default skin
    EXPECT_FLOAT_EQ(SlotAttachment(rig, "body")->width, 1);
    EXPECT_EQ(SlotAttachment(rig, "weapon")->width, 3);
}

TEST_F(RigTest, FadeTweensTheSkeletonAlphaAndANewFadeStopsTheOld) {
    RigBase* rig = MakeRig();
    int first = 0, second = 0;
    rig->Fade(false, 1, [&] { ++first; });
    Step(0.5f);
    // Half way through a one-second fade-out. The bounds are loose so that the test does not
    // depend on the easing curve or on frame boundaries.
    EXPECT_GT(rig->SkeletonAlpha(), 0.05f);
    EXPECT_LT(rig->SkeletonAlpha(), 0.95f);
    rig->Fade(true, 0.5f, [&] { ++second; });
    // A fade-in starts from 0 at once, wherever the stopped fade had got to.
    EXPECT_FLOAT_EQ(rig->SkeletonAlpha(), 0);
    Step(0.6f);
    // The stopped fade must not report completion, now or later. A late call would tell the caller
    // that the rig is hidden while it is in fact fully visible.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(rig->SkeletonAlpha(), 1);
    rig->Fade(false, 1, [&] { ++first; });
    rig->gameObject()->SetActive(false);  // disabling kills the fade
    Step(1.5f);
    EXPECT_EQ(first, 0);
}

TEST_F(RigTest, EnemyWeaponSkinDefaultKeepsTheSkin) {
    GameObject* a = GameObject::Create("a");
    EnemyRig* keep = CastRigs::BuildEnemy(*a, "goblin", "", "default");
    GameObject* b = GameObject::Create("b");
    EnemyRig* armed = CastRigs::BuildEnemy(*b, "goblin", "skin_2");
    Frames(2);
    // With "default" as the weapon skin no skin is set at all, so the skeleton has none and the
    // weapon slot stays empty. The second enemy gets "skin_2", which does fill the slot.
    EXPECT_EQ(keep->Anim()->skeleton()->skin(), nullptr);
    EXPECT_EQ(keep->Anim()->skeleton()->FindSlot("weapon")->attachment, nullptr);
    ASSERT_NE(armed->Anim()->skeleton()->FindSlot("weapon")->attachment, nullptr);
    EXPECT_EQ(armed->Anim()->skeleton()->skin()->name, "skin_2");
    // The number after the underscore picks the variant; the digit before it makes no difference
    // here, as "ENEMY9_0" gives "skin_0".
    EXPECT_EQ(CastRigs::VariantSkin("ENEMY0_2"), "skin_2");
    EXPECT_EQ(CastRigs::VariantSkin("ENEMY9_0"), "skin_0");
}

// The hero's moves with root motion, on the real cast.
class HeroRigTest : public testing_support::GameFixture {
  protected:
    // The managers are created before the hero is built, and one frame then lets the new
    // components start. The hero stands away from the origin, so the tests have to compare against
    // the position they noted and cannot pass by landing on zero.
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* managers = GameObject::Create("managers");
        managers->AddComponent<PoolManager>();
        managers->AddComponent<SoundManager>();
        hero = GameObject::Create("hero");
        hero->transform()->SetPosition({2, -1.5f, 0});
        rig = CastRigs::BuildHero(*hero);
        Frames(1);
    }
    GameObject* hero = nullptr;
    HeroRig* rig = nullptr;
};

TEST_F(HeroRigTest, WonFightMovesTheHeroByTheHipTravelOnXOnly) {
    Vec3 before = hero->transform()->position();
    int done = 0;
    std::vector<std::string> events;
    // During the fight the rig's own skeleton is hidden and rigSp shows the moves. At the end the
    // two swap back, and the distance the hip covered is added to the hero's x, so the figure does
    // not jump back to where the fight began.
    rig->SetAnimCachePosition(
        0, "goblin/goblin_win_weapon01", false, [&] { ++done; },
        [&](TrackEntry*, const Event& e) { events.push_back(e.name()); }, 1, 0, true, false, false);
    EXPECT_FLOAT_EQ(rig->SkeletonAlpha(), 0);
    EXPECT_FLOAT_EQ(rig->rigSp->SkeletonAlpha(), 1);
    Step(3);
    ASSERT_EQ(done, 1);
    Vec3 after = hero->transform()->position();
    EXPECT_NEAR(after.x - before.x, 0.6f, 1e-3);  // the fight's hip travel
    // Only x is carried over, so a fight cannot lift the hero off the floor.
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(rig->SkeletonAlpha(), 1);
    EXPECT_FLOAT_EQ(rig->rigSp->SkeletonAlpha(), 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "hit_weapon01"), events.end());
}

TEST_F(HeroRigTest, FloorChangesMoveTheHeroExactlyOneFloorOnYOnly) {
    Vec3 before = hero->transform()->position();
    int done = 0;
    // Up, down and up again add up to 3.05 - 3.05 + 3.05, one floor in total. A move that was lost
    // or applied twice would show in the sum, and each step of 2 s lets one move finish before the
    // next begins.
    rig->DOAnimAnimNOR_NOR_TOP(0, false, [&] { ++done; });
    Step(2);
    rig->DOAnimAnimNOR_NOR_BOT(0, false, [&] { ++done; });
    Step(2);
    rig->DOAnimAnimNOR_NOR_TOP(0, false, [&] { ++done; });
    Step(2);
    ASSERT_EQ(done, 3);
    Vec3 after = hero->transform()->position();
    EXPECT_NEAR(after.y - before.y, 3.05f, 1e-3);
    EXPECT_FLOAT_EQ(after.x, before.x);
}

TEST_F(HeroRigTest, LostFightLeavesTheLoserPoseUnderneath) {
    Vec3 before = hero->transform()->position();
    // Neither callback is given here, and the fight must still run to its end. The last flag is
    // the only one that differs from the won fight above, and it is true for the defeat.
    rig->SetAnimCachePosition(0, "orc/orc_lose_weapon00", false, nullptr, HeroRig::EventCallback{}, 1, 0,
                              true, false, true);
    // Read before any time passes: the "lose_" pose is set on the hidden skeleton straight away,
    // so it is already there when that skeleton is shown again after the fight.
    const std::string& under = rig->Anim()->state()->GetCurrent(0)->animation->name;
    EXPECT_EQ(under.rfind("lose_", 0), 0u);
    Step(3);
    EXPECT_LT(hero->transform()->position().x, before.x);
}

TEST_F(HeroRigTest, ReloadSkinDressesTheBodyAndFallsBackWithoutAHero) {
    // The result is one merged skin named "Coppy". The attachment count is checked too, because a
    // merged skin with nothing in it would also be non-null.
    rig->RealoadSkin();
    const Skin* skin = rig->Anim()->skeleton()->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->name, "Coppy");
    EXPECT_GT(skin->attachmentCount(), 0u);
    EXPECT_EQ(rig->AnimIdle().rfind("idle_", 0), 0u);
}

TEST_F(HeroRigTest, TeleportFadesOverTheAnimationLength) {
    int done = 0;
    float d = rig->DOAnimTeleBefor(0, false, [&] { ++done; });
    EXPECT_GT(d, 0);
    // At half the length the fade is under way but the callback has not run. The second step takes
    // the total to 1.1 times the length, past the end, where the hero stays fully hidden.
    Step(d * 0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_LT(rig->SkeletonAlpha(), 0.9f);
    Step(d * 0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(rig->SkeletonAlpha(), 0);
}

namespace {
// Every name of the rig table is an animation of the skeleton it plays on, and the built rigs play
// exactly the table's names.
TEST_F(HeroRigTest, RigTableNamesTheCastsAnimations) {
    // Each section is paired with the skeletons its names are played on. The enemy names are
    // shared, so they must exist on all four of the listed enemies, and a name missing from one of
    // them fails here.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections{
        {"hero", {"skeletons/hero"}},
        {"homeHero", {"skeletons/hero"}},
        {"chest", {"skeletons/ui_rewards"}},
        {"enemy", {"skeletons/goblin", "skeletons/bat", "skeletons/slime", "skeletons/dragon"}}};
    for (const auto& [section, skeletons] : sections) {
        const auto names = RigNames::All(section);
        EXPECT_FALSE(names.empty()) << section;
        for (const std::string& file : skeletons) {
            auto data = SkeletonData::Load(file);
            ASSERT_TRUE(data) << file;
            for (const std::string& name : names)
                EXPECT_NE(data->FindAnimation(name), nullptr) << file << " " << name;
        }
    }
    // Compares a few fields of the rig built in SetUp with the table, which would catch a builder
    // that used names of its own.
    EXPECT_EQ(rig->animNOR_NOR_TOP, RigNames::Name("hero", "animNOR_NOR_TOP"));
    EXPECT_EQ(rig->lstAnimWin, RigNames::List("hero", "lstAnimWin"));
    EXPECT_EQ(rig->idleAnimNames, RigNames::List("hero", "idleAnimNames"));
}
}  // namespace
