/*
 * Checks how a skeleton is posed and coloured, how its data is parsed, and how the components
 * built on it behave in a scene. The plain tests work on a Skeleton directly: they change it or
 * run an AnimationState through SetAnimation, Update and Apply, then read bones and slots. The
 * component tests leave that work to the engine's frames through Step. Skeletons share one
 * SkeletonData, while each keeps a pose of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonInstance.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class SkeletonTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = TestSkeletonData();
        ASSERT_TRUE(data);
    }
    std::shared_ptr<SkeletonData> data;
};

// Adds the skins in the given order, so a later one replaces what an earlier one has for the same
// slot. Each name must exist in the data, because the result of the lookup is dereferenced. An
// empty list gives an empty skin, which leaves the lookups to the default one.
Skin Compose(const SkeletonData& d, std::initializer_list<const char*> names) {
    Skin s("Skin");
    for (const char* n : names) s.AddSkin(*d.FindSkin(n));
    return s;
}
}  // namespace

TEST_F(SkeletonTest, BoneWorldTransformsComposeParentsFirst) {
    Skeleton sk(data);
    sk.x = 10;
    sk.FindBone("hip")->rotation = 90;
    // World values are computed here from the local ones, so the changes above do not show in them
    // before this call.
    sk.UpdateWorldTransform();
    const Bone* arm = sk.FindBone("arm");
    // hip at (11, 2) turned 90 degrees: the arm's local (2, 0) lands 2 units up.
    EXPECT_NEAR(arm->worldX, 11, 1e-4);
    EXPECT_NEAR(arm->worldY, 4, 1e-4);
    // A half turn can be read as 180 or -180, hence the absolute value; a and d are both the
    // cosine of it, -1.
    EXPECT_NEAR(std::fabs(arm->WorldRotationX()), 180, 1e-3);
    EXPECT_NEAR(arm->a, -1, 1e-5);
    EXPECT_NEAR(arm->d, -1, 1e-5);
}

TEST_F(SkeletonTest, ComposedSkinLaterNamesWinAndLookupsFallBackToDefault) {
    struct Case {
        std::initializer_list<const char*> skins;
        float handWidth;
        Color body;
    };
    const Case cases[] = {
        {{"skin/red"}, 1, Color(1, 0, 0, 1)},  // hand from the default skin
        {{"skin/red", "weapon/sword"}, 3, Color(1, 0, 0, 1)},
        {{"skin/blue", "weapon/sword"}, 3, Color(0, 0, 1, 1)},  // the weapon wins on the hand
        {{"weapon/sword", "skin/blue"}, 2, Color(0, 0, 1, 1)},  // order matters
        {{}, 1, Color(128 / 255.f, 128 / 255.f, 128 / 255.f, 128 / 255.f)},
    };
    Skeleton reused(data);  // set to its setup pose after every change of skin
    reused.SetSlotsToSetupPose();
    for (const Case& c : cases) {
        Skeleton fresh(data);
        // Both skeletons must agree in each case. The reused one would fail if a slot kept an
        // attachment from the case before, such as the sword's width 3 where the next case expects
        // 2.
        for (Skeleton* sk : {&fresh, &reused}) {
            sk->SetSkin(std::make_shared<Skin>(Compose(*data, c.skins)));
            sk->SetSlotsToSetupPose();
            ASSERT_NE(sk->FindSlot("hand")->attachment, nullptr);
            EXPECT_FLOAT_EQ(sk->FindSlot("hand")->attachment->width, c.handWidth);
            EXPECT_EQ(sk->FindSlot("body")->attachment->color, c.body);
        }
    }
}

TEST_F(SkeletonTest, UnknownSkinNameLogsAndKeepsTheSkin) {
    Skeleton sk(data);
    ASSERT_TRUE(sk.SetSkin("skin/red"));
    LogCapture capture;
    EXPECT_FALSE(sk.SetSkin("skin/none"));
    EXPECT_TRUE(capture.Contains("no skin \"skin/none\""));
    EXPECT_EQ(sk.skin()->name, "skin/red");
}

TEST_F(SkeletonTest, VertexColourMultipliesSkeletonSlotAndAttachmentColours) {
    Skeleton sk(data);
    sk.color = Color(0.5f, 1, 1, 0.5f);
    const Slot& body = *sk.FindSlot("body");  // slot FF000080, default attachment 80808080
    Color c = SkeletonInstance::VertexColor(sk, body);
    float half = 128 / 255.f;
    // Red is 0.5 * 1 * 128/255, about 0.251. Green is 0 because the slot has none, and alpha is
    // 0.5 * (128/255)^2, about 0.126.
    EXPECT_NEAR(c.r, 0.5f * 1 * half, 1e-5);
    EXPECT_NEAR(c.g, 0, 1e-5);
    EXPECT_NEAR(c.a, 0.5f * half * half, 1e-5);
}

TEST_F(SkeletonTest, CurvesStepEaseAndColourKeysInterpolate) {
    Skeleton sk(data);
    AnimationState st(data);
    st.SetAnimation(0, "turn", false);
    st.Update(0.9f);
    st.Apply(sk);
    EXPECT_FLOAT_EQ(sk.FindBone("arm")->rotation, 90);  // stepped: holds until the next key
    // Tracks 1 and 2 play beside the "turn" on track 0, each changing another part of the
    // skeleton.
    st.SetAnimation(1, "fade", false);
    st.SetAnimation(2, "ease", false);
    st.Update(0.5f);
    st.Apply(sk);
    EXPECT_NEAR(sk.FindSlot("body")->color.a, 0.75f, 1e-3);  // alpha 1 to 0 over 2 s, 0.5 s in
    // The hip stands at x = 1 in the setup pose, so this leaves only what the animation added.
    float x = sk.FindBone("hip")->x - 1;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 0.5f);  // the ease-in curve lags the linear midpoint
}

TEST_F(SkeletonTest, MalformedDataLogsAndYieldsNothing) {
    // Parsing is all or nothing: a single unknown bone, event or curve name, or a text where a
    // number belongs, refuses the whole skeleton.
    const char* bad[] = {
        "{",                                             // not JSON
        R"({"bones": []})",                              // no bones
        R"({"bones": [{"name": "a", "parent": "b"}]})",  // parent after child
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a", "x": "far"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"zz": {}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "none"}]}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"curve": "wobbly"}]}}}}})",
    };
    for (const char* text : bad) {
        LogCapture capture;
        EXPECT_EQ(SkeletonData::Parse(text, "broken"), nullptr) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::ERROR, "[SKELETON] broken")) << text;
    }
}

TEST_F(SkeletonTest, InstantiatedSkeletonAnimationPlaysIndependently) {
    GameObject* go = GameObject::Create("rig");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->Initialize(data);
    // Set before the copy is made, so the copy has to take over the skin but not the skeleton
    // object itself.
    sa->skeleton()->SetSkin("skin/red");
    GameObject* copy = Instantiate(go, nullptr);
    auto* sb = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(sb && sb->valid());
    EXPECT_NE(sb->skeleton(), sa->skeleton());
    EXPECT_EQ(sb->skeleton()->skin()->name, "skin/red");
    sa->state()->SetAnimation(0, "move", false);
    Step(0.5f);
    EXPECT_GT(sa->skeleton()->FindBone("hip")->x, 2.5f);
    // The copy has no animation of its own, so its hip stays at the setup position while the
    // original moves.
    EXPECT_FLOAT_EQ(sb->skeleton()->FindBone("hip")->x, 1);
}

TEST_F(SkeletonTest, BoneFollowerReadsTheBoneInTheSameFrame) {
    GameObject* go = GameObject::Create("rig");
    go->transform()->SetPosition({10, 0, 0});
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->Initialize(data);
    GameObject* f = GameObject::Create("hipFollower");
    f->transform()->SetPosition({0, 0, 5});
    auto* follower = f->AddComponent<BoneFollower>();
    follower->skeletonRenderer = sa;
    follower->boneName = "hip";
    sa->state()->SetAnimation(0, "move", false);
    // The follower has to read the bone after the animation was applied in the same frame, or it
    // would trail one frame behind.
    Step(2.0f);
    Vec3 p = f->transform()->position();
    // The object's 10, the hip's setup x of 1 and the 4 that "move" adds. The follower's own z of
    // 5 must survive, as only x and y come from the bone.
    EXPECT_NEAR(p.x, 10 + 1 + 4, 1e-3);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(p.z, 5);
    EXPECT_NEAR(sa->BoneWorldPosition("hip").x, p.x, 1e-4);
}
