/*
 * Checks the 2D queries and trigger messages against colliders placed at known points. Point and
 * ray queries are asked directly and answer for the current transforms, layers and enabled state,
 * with no step in between. Trigger contacts are found while Step runs the fixed updates, and a
 * probe component writes them to a shared log. A test moves an object, steps, reads the log and
 * clears it before the next move.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/LayerMask.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/input/TriggerHandler2D.h"
#include "engine/object/GameObject.h"
#include "tests/engine/input/InputFixture.h"

using namespace engine;

namespace {

std::vector<std::string>& TriggerLog() {
    static std::vector<std::string> log;
    return log;
}

class TriggerProbe : public Behaviour, public ITriggerHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D* other) override { Log("enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Log("exit", other); }

  private:
    // Accepts a null collider and logs it as "null", so a bad message shows up as a failed
    // comparison instead of a crash.
    void Log(const char* what, Collider2D* other) {
        TriggerLog().push_back(gameObject()->name + ":" + what + ":" +
                               (other ? other->gameObject()->name : "null"));
    }
};

}  // namespace

class Physics2DTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        TriggerLog().clear();
    }

    // Builds an object with one collider of type C and returns the collider. Position and layer
    // are set before the component is added; z matters because overlapping hits are ranked by it.
    template <class C>
    C* Make(const std::string& name, Vec3 position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(position);
        return go->AddComponent<C>();
    }
};

TEST_F(Physics2DTest, OverlapPointFollowsShapeAndTransform) {
    auto* box = Make<BoxCollider2D>("box", {0, 0, 0});
    box->SetSize({2, 2});
    // Turned by 45 degrees, the 2 x 2 square reaches about 1.41 along the axes, so (0, 1.3) is
    // inside. (0.9, 0.9) lies about 1.27 out towards a side that is only 1 away, so it is outside.
    box->transform()->SetLocalEulerAngles({0, 0, 45});
    auto* circle = Make<CircleCollider2D>("circle", {10, 0, 0});
    circle->SetRadius(1);
    // Scales 2 and 0.5 give radius 1 * 2 = 2 in both directions: x 11.9 hits, x 12.1 misses, and
    // (10, 1.9) hits despite the small y scale.
    circle->transform()->SetLocalScale({2, 0.5f, 1});
    auto* poly = Make<PolygonCollider2D>("poly", {0, 10, 0});
    // Concave on purpose: world (2, 12) is local (2, 2), in the notch of the L, and must miss.
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});  // an L
    auto* shifted = Make<BoxCollider2D>("shifted", {-10, 0, 0});
    // The offset moves the box's centre to (-10, 5), so the object's own position is no longer
    // covered.
    shifted->SetOffset({0, 5});

    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 1.3f}, "box"},     {{0.9f, 0.9f}, nullptr},  // a rotated square reaches further on its axes
        {{11.9f, 0}, "circle"}, {{10, 1.9f}, "circle"},   // the larger scale applies to the radius
        {{12.1f, 0}, nullptr},  {{0.5f, 12.5f}, "poly"},  {{2.5f, 10.5f}, "poly"},
        {{2, 12}, nullptr},     {{-10, 5.4f}, "shifted"}, {{-10, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        Collider2D* hit = Physics2D::OverlapPoint(c.point);
        EXPECT_EQ(hit ? hit->gameObject()->name : "none", c.expected ? c.expected : "none");
    }

    box->transform()->SetPosition({50, 50, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.3f}), nullptr) << "the outline follows a moved transform";
}

TEST_F(Physics2DTest, LayerMasksDepthAndActiveState) {
    LayerMask::SetLayerName(8, "Hero");
    LayerMask::SetLayerName(9, "Floor");
    auto* floor = Make<BoxCollider2D>("floor", {0, 0, 1}, 9);
    floor->SetSize({5, 3});
    auto* hero = Make<BoxCollider2D>("hero", {0, 0, 0}, 8);

    int heroMask = LayerMask::GetMask({"Hero"});
    int floorMask = LayerMask::GetMask({"Floor"});
    EXPECT_EQ(heroMask, 1 << 8);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, floorMask), floor);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, heroMask), hero);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), hero) << "nearest the camera first";
    // Within the floor, which is 2.5 wide to each side, but off the hero, so the hero mask finds
    // nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, heroMask), nullptr);

    // A ray with no direction and no length acts as a point query, and its hit point is the origin
    // itself.
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, Vec2::Zero(), 0, floorMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, floor);
    EXPECT_EQ(hit.transform, floor->transform());
    EXPECT_EQ(hit.point, Vec2(0.2f, 0.1f));

    hero->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), floor);
    floor->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vec2::Zero(), 0, Physics2D::AllLayers));
    // Layer names are static and would otherwise stay set for later tests.
    LayerMask::ResetNames();
}

TEST_F(Physics2DTest, RayFindsTheNearestOutline) {
    auto* near = Make<BoxCollider2D>("near", {5, 0, 0});
    auto* far = Make<CircleCollider2D>("far", {9, 0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // The box's near face is at 5 - 0.5 = 4.5, which is also why the ray of length 4 below finds
    // nothing.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f)) << "beyond the distance";
    near->SetEnabled(false);
    // The direction is not a unit vector, yet the distance comes back in world units: 9 - 0.5 =
    // 8.5, not half of that.
    hit = Physics2D::Raycast({0, 0}, {2, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 100));
}

TEST_F(Physics2DTest, TriggerEnterFiresOncePerContactOnBothObjects) {
    auto* segment = Make<BoxCollider2D>("segment", {0, 0, 0});
    // Only the segment is a trigger; that is enough for both objects to be told.
    segment->isTrigger = true;
    segment->gameObject()->AddComponent<TriggerProbe>();
    auto* arrow = Make<CircleCollider2D>("arrow", {3, 0, 0});
    arrow->SetRadius(0.25f);
    arrow->gameObject()->AddComponent<TriggerProbe>();

    Step(0.1f);
    EXPECT_TRUE(TriggerLog().empty());

    // The box ends at 0.5 and the circle of radius 0.25 starts at 0.35, so they overlap.
    arrow->transform()->SetPosition({0.6f, 0, 0});
    Step(0.2f);  // several fixed steps in contact
    EXPECT_THAT(TriggerLog(), testing::UnorderedElementsAre("segment:enter:arrow", "arrow:enter:segment"));

    TriggerLog().clear();
    arrow->transform()->SetPosition({3, 0, 0});
    Step(0.1f);
    EXPECT_THAT(TriggerLog(), testing::UnorderedElementsAre("segment:exit:arrow", "arrow:exit:segment"));

    TriggerLog().clear();
    arrow->transform()->SetPosition({0, 0, 0});
    Step(0.1f);
    EXPECT_EQ(TriggerLog().size(), 2u) << "a new contact enters again";

    TriggerLog().clear();
    // No Step follows before the check, so the exit must come from the disabling itself. The log
    // is then left uncleared to show that the next step does not send the exit again.
    segment->SetEnabled(false);
    EXPECT_THAT(TriggerLog(), testing::UnorderedElementsAre("segment:exit:arrow", "arrow:exit:segment"))
        << "disabling ends the contact at once";
    Step(0.1f);
    EXPECT_THAT(TriggerLog(), testing::UnorderedElementsAre("segment:exit:arrow", "arrow:exit:segment"));

    TriggerLog().clear();
    // Sets up a new contact, whose enter messages are cleared so that only the effect of the
    // destruction is left to read.
    segment->SetEnabled(true);
    Step(0.1f);
    TriggerLog().clear();
    Object::Destroy(arrow->gameObject());
    Step(0.1f);
    EXPECT_THAT(TriggerLog(), testing::Contains("segment:exit:arrow")) << "the survivor hears who left";
    EXPECT_THAT(TriggerLog(), testing::Not(testing::Contains(testing::HasSubstr("enter"))));
}

// The boxes overlap by half a unit, but neither is a trigger, so the probes must stay quiet.
TEST_F(Physics2DTest, SolidCollidersMakeNoTriggerContacts) {
    Make<BoxCollider2D>("a", {0, 0, 0})->gameObject()->AddComponent<TriggerProbe>();
    Make<BoxCollider2D>("b", {0.5f, 0, 0})->gameObject()->AddComponent<TriggerProbe>();
    Step(0.1f);
    EXPECT_TRUE(TriggerLog().empty());
}
