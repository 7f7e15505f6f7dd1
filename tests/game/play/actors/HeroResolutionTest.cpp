/*
 * Plays out what happens when the hero enters a room and meets its first character: fights,
 * weapons, power pick-ups, an advertisement, a princess and a boss. Most tests build a board of
 * two rooms with the hero on the left, tap the right room, let the action settle and then read
 * power, status and what is left in the room. One tap resolves one character, so a second
 * character needs a second tap. Victories arrive with a delay and need extra time after settling.
 * Parameterised tables cover the fight rule, the power arithmetic and the visible effects.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharQuest.h"
#include "game/play/actors/HarmfulBase.h"
#include "game/play/actors/PrincessCS.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/actors/WeaponBase.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/HeroRig.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int N = 1;  // CellDataType::NORMAL

class HeroResolutionTest : public PlayFixture {
  protected:
    // Hero alone in the left room, the given characters in the room to its right.
    void TwoRooms(int heroPower, Chars right, int codition = 0) {
        layout = Layout({{Cell(N, {{CharID::HERO, heroPower}}), Cell(N, std::move(right))}}, codition);
        Start(&layout);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    }
    // Returns once the hero has settled. He has then dealt with the first character of the room,
    // and the ones behind it are still there. TwoRooms must have run before.
    void EnterRightRoom() {
        TapRoom(1, 0);
        Settle();
    }
    nlohmann::json layout;
};

// One fight. The field after is compared only when the hero wins; after a loss his power must
// still equal hero.
struct FightCase {
    int hero;
    int enemy;
    bool wins;
    int after;
};

class HeroFightTest : public HeroResolutionTest, public testing::WithParamInterface<FightCase> {};

// The coin behind the enemy shows what becomes of the rest of the room: it turns into the visible
// face after a win and stays hidden behind the enemy after a loss.
TEST_P(HeroFightTest, StrictlyGreaterPowerWinsAndAbsorbs) {
    const FightCase c = GetParam();
    TwoRooms(c.hero, {{CharID::ENEMY0_0, c.enemy}, {CharID::COIN, 1}});
    EnterRightRoom();
    // The hero is DIE from the start of a lost fight; both animations and the fade play out.
    if (c.wins)
        Step(1.5f);
    else
        SettleDefeat();
    if (c.wins) {
        EXPECT_EQ(Status(), HeroMain::Status::IDLE);
        EXPECT_EQ(Hero()->Power(), c.after);
        ASSERT_EQ(RoomAt(1, 0)->AmountCharBase(), 1);
        EXPECT_EQ(RoomAt(1, 0)->CharFace()->CharID(), CharID::COIN);
        EXPECT_TRUE(RoomAt(1, 0)->CharFace()->gameObject()->activeSelf()) << "the room shows its rest again";
        EXPECT_EQ(defeats, 0);
    } else {
        EXPECT_EQ(Status(), HeroMain::Status::DIE);
        EXPECT_EQ(Hero()->Power(), c.hero);
        ASSERT_EQ(RoomAt(1, 0)->AmountCharBase(), 2) << "the winner stays first in its room";
        EXPECT_FALSE(RoomAt(1, 0)->LstCharBase()[1].Get()->gameObject()->activeSelf());
        EXPECT_EQ(defeats, 1);
        EXPECT_EQ(Play()->LevelSave().Level, -1);
    }
}

// A tie is a loss: 10 against 10 leaves the hero dead with 10. 10 against 9 wins and gives 10 + 9
// = 19, and 1 against 0 wins but adds nothing.
INSTANTIATE_TEST_SUITE_P(Powers, HeroFightTest,
                         testing::Values(FightCase{10, 10, false, 10}, FightCase{10, 9, true, 19},
                                         FightCase{10, 11, false, 10}, FightCase{1, 0, true, 1}));

TEST_F(HeroResolutionTest, EnemyThenWeaponTakesTwoActions) {
    TwoRooms(10, {{CharID::ENEMY0_0, 4}, {CharID::WEAPON01_0, 3}});
    EnterRightRoom();
    EXPECT_EQ(Hero()->Power(), 14);
    EXPECT_EQ(Hero()->WeaponID(), CharID::NONE);
    ASSERT_EQ(RoomAt(1, 0)->AmountCharBase(), 1);
    // The hero already stands in this room. Tapping it again makes him take the next character, so
    // power goes 10 + 4 = 14 on the first tap and 14 + 3 = 17 on the second.
    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(Hero()->Power(), 17);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON01_0);
    EXPECT_EQ(Hero()->WeaponAnimName(), "weapon01");
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 0);
    ASSERT_NE(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::WEAPON01_0), nullptr);
    // The enemy is gone, but the win is not announced yet when the hero settles. It needs the
    // further 2.5 s.
    EXPECT_EQ(victories.size(), 0u);
    Step(2.5f);
    EXPECT_EQ(victories.size(), 1u) << "the last enemy is gone";
}

// One pick-up with its value and the hero's power before and after. dies is set where the power
// ends at 0.
struct PickupCase {
    CharID id;
    int value;
    int heroBefore;
    int heroAfter;
    bool dies;
};

class HeroPickupTest : public HeroResolutionTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(HeroPickupTest, PowerArithmetic) {
    const PickupCase c = GetParam();
    // The huge enemy behind the pick-up is never fought. It keeps an enemy on the board, so no
    // victory can change the status that is checked below.
    TwoRooms(c.heroBefore, {{c.id, c.value}, {CharID::ENEMY0_0, 100000}});
    EnterRightRoom();
    EXPECT_EQ(Hero()->Power(), c.heroAfter);
    EXPECT_EQ(Status(), c.dies ? HeroMain::Status::DIE : HeroMain::Status::IDLE);
    EXPECT_EQ(defeats, c.dies ? 1 : 0);
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 1) << "the pick-up left its room";
}

// Additions stop at 0 and reaching 0 kills: 3 - 5 and 3 - 3 both end at 0. A negative multiplier
// divides and rounds up: 7 / 2 = 3.5 gives 4, 10 / 3 = 3.33 gives 4, and 1 / 2 gives 1, so halving
// does not kill. Results above the int range are held at 2147483647, as with 2000000000 * 2 and
// 2000000000 + 2000000000.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, HeroPickupTest,
    testing::Values(PickupCase{CharID::HARMFUL_ADD, 5, 3, 8, false},
                    PickupCase{CharID::HARMFUL_TRAP1, -5, 3, 0, true},
                    PickupCase{CharID::HARMFUL_TRAP1, -3, 3, 0, true},
                    PickupCase{CharID::HARMFUL_MUTIPLE, 3, 7, 21, false},
                    PickupCase{CharID::HARMFUL_MUTIPLE, -2, 7, 4, false},
                    PickupCase{CharID::HARMFUL_MUTIPLE, -2, 1, 1, false},
                    PickupCase{CharID::HARMFUL_MUTIPLE, -3, 10, 4, false},
                    PickupCase{CharID::HARMFUL_MUTIPLE, 2, 2000000000, 2147483647, false},
                    PickupCase{CharID::HARMFUL_ADD, 2000000000, 2000000000, 2147483647, false}));

// A negative multiplier is shown as the fraction it stands for, -4 as 1 / 4 = 0.25. An endless
// fraction is cut to seven digits and a short one gets no trailing zeros.
TEST_F(HeroResolutionTest, MultiplierLabels) {
    EXPECT_EQ(HarmfulBase::MultiplierText(3), "x3");
    EXPECT_EQ(HarmfulBase::MultiplierText(-2), "x0.5");
    EXPECT_EQ(HarmfulBase::MultiplierText(-4), "x0.25");
    EXPECT_EQ(HarmfulBase::MultiplierText(-3), "x0.3333333");
}

TEST_F(HeroResolutionTest, WeaponBehindAnAdvertisement) {
    // The catalogue's weapon behind an advertisement, as the rules read it too.
    TwoRooms(10, {{CharID::WEAPON04_0, 3}});
    auto* weapon = dynamic_cast<WeaponBase*>(RoomAt(1, 0)->CharFace());
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->Ads);
    // Both hooks capture these flags by reference, so changing a flag later changes the answer
    // without installing the hooks again.
    bool watched = false;
    bool network = false;
    std::vector<std::string> placements;
    PlayHooks::Get().showRewarded = [&](const std::string& placement, const std::string&,
                                        std::function<void(bool)> cb) {
        placements.push_back(placement);
        cb(watched);
    };
    PlayHooks::Get().networkReachable = [&] { return network; };
    EnterRightRoom();
    EXPECT_EQ(placements, std::vector<std::string>{"WeaponInGame"});
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 1) << "refused and offline: the weapon stays";
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Please check the connection !!");
    // network stays false, so the second try shows that a watched advertisement is enough by
    // itself. The weapon then adds its 3 to the 10.
    watched = true;
    TapRoom(1, 0);
    Settle();
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 0);
    EXPECT_EQ(Hero()->Power(), 13);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON04_0);
}

TEST_F(HeroResolutionTest, PrincessWantsHerKey) {
    layout =
        Layout({{Cell(N, {{CharID::HERO, 10}, {CharID::ITEMKEY, 1}}), Cell(N, {{CharID::PRINCESS, 0}})}}, 2);
    Start(&layout);
    int travels = 0;
    // Counts the TRAVEL events and leaves other quest events alone. It writes through a pointer to
    // the local travels.
    struct Counter {
        int* n;
        void On(const EventKey::QuestEvent& e) {
            if (e.QuestID == QuestID::TRAVEL) ++*n;
        }
    } counter{&travels};
    EventDispatcher::AddListener<EventKey::QuestEvent>(&counter, &Counter::On);
    // The key still lies in the first room, where the hero started beside it without taking it.
    // This first visit therefore finds the princess without a key in the bag.
    EnterRightRoom();
    auto* princess = dynamic_cast<PrincessCS*>(RoomAt(1, 0)->CharFace());
    ASSERT_NE(princess, nullptr);
    EXPECT_FALSE(princess->IsComplete);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_EQ(travels, 1) << "the travel is published although the room is not cleared";
    EXPECT_TRUE(victories.empty());
    // Fetch the key from the first room, come back.
    TapRoom(0, 0);
    Settle();
    Settle();
    ASSERT_NE(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::ITEMKEY), nullptr);
    TapRoom(1, 0);
    Settle();
    EXPECT_TRUE(princess->IsComplete);
    // Freeing her takes the key out of the bag, and unlike a beaten enemy she is not removed from
    // the room.
    EXPECT_EQ(Hero()->Hr_Bag()->GetCharStackByCharID(CharID::ITEMKEY), nullptr) << "the key was used";
    EXPECT_EQ(RoomAt(1, 0)->CharFace(), princess) << "a freed princess stays in her room";
    Step(2.5f);
    EXPECT_EQ(victories.size(), 1u);
    // The dispatcher is reached through static calls and was given the address of counter, so the
    // listener has to go before counter leaves its scope.
    EventDispatcher::RemoveListener<EventKey::QuestEvent>(&counter, &Counter::On);
}

// The boss leaves the room's list like any beaten enemy, but its object stays active. That is why
// the pointer taken before the fight can still be read after it. The power becomes 50 + 20 = 70.
TEST_F(HeroResolutionTest, BossStaysOnTheBoardAfterItsDefeat) {
    TwoRooms(50, {{CharID::ENEMY9_0, 20}}, 1);
    auto* boss = dynamic_cast<BossNormal*>(RoomAt(1, 0)->CharFace());
    ASSERT_NE(boss, nullptr);
    EnterRightRoom();
    Settle();
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(boss->gameObject()->activeSelf());
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 0);
    EXPECT_EQ(Hero()->Power(), 70);
    EXPECT_EQ(Status(), HeroMain::Status::WIN);
}

// No enemy exists from the start, yet nothing is won until the hero enters a room and so has it
// checked.
TEST_F(HeroResolutionTest, EnteringAnEmptyRoomClearsItAgain) {
    TwoRooms(10, {});
    EXPECT_TRUE(victories.empty());
    EnterRightRoom();
    Step(2.5f);
    EXPECT_EQ(victories.size(), 1u) << "no enemy at all: the first cleared room wins";
}

// A value of 10 moves the power by -10 up to +9, the upper bound being excluded: 100 becomes 90 to
// 109. The draw is random, so only the bounds can be checked.
TEST_F(HeroResolutionTest, RandomPowerStaysInItsBound) {
    TwoRooms(100, {{CharID::RANDOM_POWER, 10}});
    EnterRightRoom();
    EXPECT_GE(Hero()->Power(), 90);
    EXPECT_LE(Hero()->Power(), 109);
}

// A weapon without power is still equipped, but it counts as a decrease: the power-down effect
// plays although the power stays at 10.
TEST_F(HeroResolutionTest, EquippingWithZeroPowerPlaysTheDecrease) {
    TwoRooms(10, {});
    const int before = Hero()->powerDownPlays;
    Hero()->GetWeapon(CharID::WEAPON02_0, 0);
    EXPECT_EQ(Hero()->powerDownPlays, before + 1);
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON02_0);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
}

// The effect objects the player sees: which of the hero's power effects is playing, and whether a
// pooled thunder plays at the hero.
struct SeenEffects {
    bool up = false, down = false, thunder = false;
};

SeenEffects Seen(HeroMain& hero) {
    SeenEffects seen;
    // An empty handle, an inactive object or one without a ParticleBurst all count as not playing.
    auto playing = [](const engine::Handle<engine::GameObject>& go) {
        auto* burst =
            go.Get() && go.Get()->activeInHierarchy() ? go.Get()->GetComponent<ParticleBurst>() : nullptr;
        return burst && burst->isPlaying();
    };
    seen.up = playing(hero.powerUp);
    seen.down = playing(hero.powerDown);
    const engine::Vec3 at = hero.transform()->position();
    // The hero holds no reference to the thunder, so the whole scene is searched. It is recognised
    // by its child named bolt, by not hanging under the hero and by lying within 2.5 units of him.
    for (ParticleBurst* b : engine::FindObjectsOfType<ParticleBurst>())
        if (b->isPlaying() && b->transform()->Find("bolt") && !b->transform()->IsChildOf(hero.transform()) &&
            engine::Vec3::Distance(b->transform()->position(), at) < 2.5f)
            seen.thunder = true;
    return seen;
}

// up, down and thunder must match exactly, so an effect that plays without being expected fails
// the case too.
struct EffectCase {
    CharID id;
    int power;
    bool up, down, thunder;
};

class HeroEffectTest : public HeroResolutionTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(HeroEffectTest, PowerChangesAndRandomRewardsShowTheirEffects) {
    const EffectCase c = GetParam();
    TwoRooms(10, {{c.id, c.power}, {CharID::COIN, 1}});
    TapRoom(1, 0);
    SeenEffects seen;
    // Effects come and go, so the state is sampled after each single frame and collected. One look
    // at the end would miss those that have already stopped.
    for (int f = 0; f < 360; ++f) {
        Frames(1);
        const SeenEffects now = Seen(*Hero());
        seen.up |= now.up, seen.down |= now.down, seen.thunder |= now.thunder;
    }
    EXPECT_EQ(seen.up, c.up);
    EXPECT_EQ(seen.down, c.down);
    EXPECT_EQ(seen.thunder, c.thunder);
}

// RANDOM_WEAPON with 0 shows the decrease as well as the thunder, in line with equipping a weapon
// of zero power. RANDOM_SKIN shows the thunder alone.
INSTANTIATE_TEST_SUITE_P(Pickups, HeroEffectTest,
                         testing::Values(EffectCase{CharID::ENEMY0_0, 4, true, false, false},
                                         EffectCase{CharID::HARMFUL_TRAP1, -3, false, true, false},
                                         EffectCase{CharID::HARMFUL_ADD, 5, true, false, false},
                                         EffectCase{CharID::RANDOM_WEAPON, 0, false, true, true},
                                         EffectCase{CharID::RANDOM_SKIN, 0, false, false, true}));

TEST_F(HeroResolutionTest, PowerLabelCountsToTheNewPower) {
    TwoRooms(10, {{CharID::HARMFUL_ADD, 1234557}});
    EnterRightRoom();
    // The label counts up over time, so it gets another second to reach 10 + 1234557 = 1234567.
    Step(1);
    ASSERT_NE(Hero()->TxtPower(), nullptr);
    EXPECT_EQ(Hero()->TxtPower()->TxtNumber()->text, "1,234,567");
}

}  // namespace

namespace {

using HeroSkeletonTest = HeroResolutionTest;

// The fixture is an alias, which gives this test a suite name of its own while it uses the same
// helpers. The skeleton is asserted first, so the fight below is known to run with a valid one
// attached.
TEST_F(HeroSkeletonTest, CastSkeletonsRunTheSameChain) {
    TwoRooms(10, {{CharID::ENEMY0_0, 4}, {CharID::COIN, 1}});
    HeroRig* rig = Hero()->Hr_Rig();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->Anim() && rig->Anim()->valid()) << "the cast's hero skeleton is attached";
    EnterRightRoom();
    Settle();
    Step(2);
    EXPECT_EQ(Status(), HeroMain::Status::IDLE);
    EXPECT_EQ(Hero()->Power(), 14);
    EXPECT_EQ(RoomAt(1, 0)->AmountCharBase(), 1);
    // Only y is compared with the standing point, because the fight may leave the hero at another
    // x.
    const engine::Vec3 at = Hero()->transform()->position(), stand = RoomAt(1, 0)->GlobalHeroPositon();
    EXPECT_NEAR(at.y, stand.y, 1e-3) << "a fight moves the hero on x only";
}

}  // namespace
