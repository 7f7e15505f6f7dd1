/*
 * Feeds the skeleton loader damaged copies of the test rig and plays whatever it accepts. Each
 * round replaces randomly chosen JSON nodes, loads the result and, if it loads, runs each of its
 * animations through update, apply and world transform. The random generator has a fixed seed, so
 * a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;
using json = nlohmann::json;

namespace {
// Lists parents before their children and includes the root, so a round may replace the whole
// document. The pointers hold only until a node is overwritten.
void Collect(json& j, std::vector<json*>& out) {
    out.push_back(&j);
    if (j.is_object() || j.is_array())
        for (auto& v : j) Collect(v, out);
}

json Junk(std::mt19937& rng) {
    switch (rng() % 8) {
        case 0:
            return nullptr;
        case 1:
            return -1;
        case 2:
            return 1e30;
        case 3:
            return "zz";
        case 4:
            return json::array();
        case 5:
            return json::object();
        case 6:
            return -1e30;
        default:
            return 3.5;
    }
}
}  // namespace

// Data with any one value replaced by junk either loads or is refused with a log line; what loads
// plays every animation without fault.
TEST(SkeletonRobustnessTest, DamagedDataIsRefusedOrPlaysSafely) {
    Debug::SetMinimumEchoLevel(LogLevel::ERROR);
    LogCapture quiet;
    std::mt19937 rng(7);
    const json original = json::parse(kTestSkeletonJson);
    int loaded = 0;
    for (int i = 0; i < 400; ++i) {
        json doc = original;
        // One to three replacements, by round number: round 0 makes one, round 2 makes three.
        for (int k = 0; k < 1 + i % 3; ++k) {
            std::vector<json*> nodes;  // collected again: a replaced node frees its children
            Collect(doc, nodes);
            *nodes[rng() % nodes.size()] = Junk(rng);
        }
        auto data = SkeletonData::FromJson(doc, "damaged");
        if (!data) continue;
        ++loaded;
        Skeleton sk(data);
        AnimationState st(data);
        for (const auto& a : data->animations) {
            st.SetAnimation(0, a.get(), true);
            st.Update(0.7f);
            st.Apply(sk);
            sk.UpdateWorldTransform();
        }
    }
    // Without this the test would also pass if every document were refused and nothing ever
    // played.
    EXPECT_GT(loaded, 0);
}
