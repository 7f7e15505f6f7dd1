/*
 * Exercises the small visual effects one by one: event-driven spawns, object switches, scrolling
 * images, tweens and pooled particles. Each test builds its objects by hand, fills in the
 * component's public fields, then advances the fixture's clock or calls the component and checks
 * the visible state. Fields have to be set before the first step or the first call that uses them.
 * The fixture adds a PoolManager for each test, which the pooled burst relies on.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PoolManager.h"
#include "game/presentation/effects/Bell.h"
#include "game/presentation/effects/Display2Obj.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/presentation/effects/EffectAnimSp.h"
#include "game/presentation/effects/EffectBoom.h"
#include "game/presentation/effects/ImageScroller.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/EnemyRig.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class EffectTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Created after the base SetUp and before any test body, so that the static PoolManager
        // calls have an instance to work with.
        GameObject::Create("pools")->AddComponent<PoolManager>();
    }
    // The event keeps only a pointer to the data, so the EventData must outlive it. The tests hold
    // theirs in local variables.
    static Event Named(const EventData& data) {
        Event e;
        e.data = &data;
        return e;
    }
};
}  // namespace

TEST_F(EffectTest, AnimationEventSpawnsItsEffectAtTheBoneOnly) {
    GameObject* enemy = GameObject::Create("enemy");
    // Placed away from the origin, so an effect left at the origin would fail the position checks
    // below.
    enemy->transform()->SetPosition({3, 1, 0});
    EnemyRig* rig = CastRigs::BuildEnemy(*enemy, "goblin");
    EffectAnimSp* fx = rig->effectAnimSp.Get();
    ASSERT_NE(fx, nullptr);
    EventData die{"die", 0, 0, ""}, other{"other", 0, 0, ""};
    EXPECT_EQ(fx->SpawnEffect(Named(other)), nullptr);  // no record
    GameObject* spawned = fx->SpawnEffect(Named(die));
    ASSERT_NE(spawned, nullptr);
    Vec3 bone = rig->Anim()->BoneWorldPosition("body");
    EXPECT_NEAR(spawned->transform()->position().x, bone.x, 1e-4);
    EXPECT_NEAR(spawned->transform()->position().y, bone.y, 1e-4);
    // A record whose bone is missing spawns nothing, and hides a later record of the same name.
    EffectInfor missing = fx->lstEventInfoSoud.front();
    missing.nameEvent = "die";
    missing.bone = "no_such_bone";
    fx->lstEventInfoSoud.insert(fx->lstEventInfoSoud.begin(), missing);
    EXPECT_EQ(fx->SpawnEffect(Named(die)), nullptr);
}

TEST_F(EffectTest, DisplayObjectsShowsExactlyTheListedIndexes) {
    GameObject* root = GameObject::Create("root");
    auto* d = root->AddComponent<DisplayObjects>();
    for (int i = 0; i < 3; ++i) d->lstObj.push_back(GameObject::Create("o", root->transform()));
    struct Case {
        std::vector<int> indexs;
        std::vector<bool> on;
    };
    // Index -1 shows all objects and -2 hides all, while an empty list or an index past the end
    // leaves none showing. The cases run on the same object, so each one also has to undo the
    // last: {} comes straight after {0, 2} and must switch both off.
    const Case cases[] = {{{1}, {false, true, false}},   {{-1}, {true, true, true}},
                          {{-2}, {false, false, false}}, {{0, 2}, {true, false, true}},
                          {{}, {false, false, false}},   {{5}, {false, false, false}}};
    for (const Case& c : cases) {
        d->Active(c.indexs);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d->CheckActiveByIndex(k), c.on[static_cast<size_t>(k)]) << k;
    }
    d->ActiveAll(true);
    EXPECT_TRUE(d->CheckActiveByIndex(2));
    // An index past the end reads as inactive, even though all three objects are on at this point.
    EXPECT_FALSE(d->CheckActiveByIndex(3));
}

TEST_F(EffectTest, SwitchClickedWhenOffTurnsOnAndReportsTrue) {
    GameObject* root = GameObject::Create<RectTransform>("switch");
    auto* button = root->AddComponent<Button>();
    auto* sw = root->AddComponent<Display2Obj>();
    GameObject* on = GameObject::Create("on", root->transform());
    GameObject* off = GameObject::Create("off", root->transform());
    GameObject* imgOn = GameObject::Create("imgOn", root->transform());
    GameObject* imgOff = GameObject::Create("imgOff", root->transform());
    sw->objOn = on;
    sw->objOff = off;
    sw->imgOn = imgOn;
    sw->imgOff = imgOff;
    sw->btn_OnSelect = button;
    sw->Awake();  // bind the button now that it is set
    std::vector<bool> reported;
    sw->Init([&](bool v) { reported.push_back(v); });
    sw->Show(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Goes through the button to prove the binding made in Awake; the later call to OnClick takes
    // the direct way. Both must flip the state.
    button->onClick.Invoke();
    EXPECT_TRUE(sw->IsOn);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(imgOn->activeSelf());
    EXPECT_FALSE(imgOff->activeSelf());
    sw->OnClick();
    // Just two reports, one for each click. The earlier Show(false) set the state without calling
    // the callback, otherwise the list would begin with an extra false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_FALSE(imgOn->activeSelf());
}

TEST_F(EffectTest, ImageScrollerMovesTheUvRectBySpeedTimesTime) {
    GameObject* go = GameObject::Create<RectTransform>("bg");
    auto* img = go->AddComponent<RawImage>();
    img->uvRect = {0.1f, 0, 2, 3};
    auto* scroller = go->AddComponent<ImageScroller>();
    scroller->image = img;
    scroller->scrollSpeed = {0.25f, -0.1f};
    // After one second x is 0.1 + 0.25 = 0.35, and y is 0 - 0.1 = -0.1, which wraps to 0.9. The
    // size of the rectangle must stay as it was. The tolerance leaves room for the time being cut
    // into frames.
    Step(1.0f);
    EXPECT_NEAR(img->uvRect.x, 0.35f, 0.01f);
    EXPECT_NEAR(img->uvRect.y, 0.9f, 0.01f);
    EXPECT_FLOAT_EQ(img->uvRect.width, 2);
    EXPECT_FLOAT_EQ(img->uvRect.height, 3);
}

TEST_F(EffectTest, BellSwingsBackAndForthInFourSecondLegs) {
    GameObject* go = GameObject::Create("bell");
    auto* bell = go->AddComponent<Bell>();
    bell->startAngle = {0, 0, -20};
    bell->finishAngle = {0, 0, 20};
    // One frame lets the bell start its tween before the timed legs are measured.
    Frames(1);
    Step(4.0f);
    // DeltaAngle turns the Euler angle into a signed one, so 340 degrees reads as -20. The first
    // leg ends at the finish angle and the second is back at the start.
    EXPECT_NEAR(Mathf::DeltaAngle(0, go->transform()->localEulerAngles().z), 20, 0.5f);
    Step(4.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, go->transform()->localEulerAngles().z), -20, 0.5f);
    EXPECT_TRUE(bell->tween.IsActive());
}

TEST_F(EffectTest, BoomLinesShootOutHoldAndFade) {
    GameObject* go = GameObject::Create("boom");
    auto* boom = go->AddComponent<EffectBoom>();
    // All four slots are filled before the first step, because the effect starts to drive its
    // lines once time advances.
    for (int k = 0; k < 4; ++k) {
        GameObject* line = GameObject::Create("line", go->transform());
        boom->_lineRenderers[static_cast<size_t>(k)] = line->AddComponent<LineStrip>();
    }
    Step(0.3f);
    // At 0.3 s the lines are in their hold phase: the end point is fully out at x = 7 and alpha is
    // still 1. The fade comes only after that.
    EXPECT_FLOAT_EQ(boom->_lineRenderers[2]->GetPosition(1).x, 7);
    EXPECT_FLOAT_EQ(boom->_lineRenderers[2]->startColor.a, 1);
    Step(4);
    EXPECT_FALSE(boom->running());
    for (auto& line : boom->_lineRenderers) EXPECT_NEAR(line->startColor.a, 0, 1e-3);
}

TEST_F(EffectTest, PooledBurstRecyclesItselfWhenDone) {
    // The template is also the key to its pool, so the same pointer is used to spawn and, further
    // down, to look up the counts.
    GameObject* tmpl = CastRigs::Effect(ParticleBurst::Kind::EXPLOSION);
    GameObject* fx = PoolManager::Spawned(tmpl);
    ASSERT_NE(fx, nullptr);
    auto* burst = fx->GetComponent<ParticleBurst>();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_GT(burst->aliveCount(), 0);
    Step(1.5f);
    EXPECT_FALSE(burst->isPlaying());
    // Equal counts mean that no instance is still handed out. The test never returns the burst
    // itself, so it must have gone back to the pool on its own.
    EXPECT_EQ(PoolManager::GetPool(tmpl)->RecycledCount(), PoolManager::GetPool(tmpl)->ToltalCount());
}
