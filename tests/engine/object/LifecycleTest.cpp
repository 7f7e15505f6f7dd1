/*
 * Checks when behaviours get their callbacks, when destroyed objects really go, how copies and
 * scene changes treat objects, and how transforms convert between spaces. Recorder components
 * append "tag:callback" to a journal that the fixture owns, and tests compare the joined text with
 * the expected order. The runtime and its scenes are global, so cases that share a test reset them
 * in between. Destruction is deferred: Destroy marks an object, and a flush, called directly or
 * reached by stepping a frame, removes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Points at the running fixture's events, or is null outside a test, in which case Log drops the
// entry.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
  public:
    std::string tagName = "r";
    // A handle to another object in the same tree, used to see whether a copy points into itself
    // or back at its source.
    Handle<Transform> sibling;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const char* what) {
        if (journal) journal->push_back(tagName + ":" + what);
    }
};

class LifecycleTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal = &events;
    }
    void TearDown() override {
        // Cleared before the base teardown, so callbacks that run while objects are torn down are
        // not journalled.
        journal = nullptr;
        EngineFixture::TearDown();
    }
    // Joins entries with single spaces, so an empty journal gives "" and can be compared like any
    // other.
    std::string Joined() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(LifecycleTest, CallbackOrderForEachTransition) {
    // Each run lambda gets the journal, so it can clear the setup's entries or add a "|" marker.
    // The expected text covers what remains when it returns.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> run;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"create active",
         [](auto&) {
             GameObject::Create("a")->AddComponent<Recorder>();
             Runtime::StepFrames(1);
         },
         "r:Awake r:OnEnable r:Start r:Update"},
        {"create on inactive object, then activate",
         [](auto& ev) {
             auto* go = GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             // The marker comes first in the expected text, which proves that adding a component
             // to an inactive object ran nothing. Start is absent because no frame follows the
             // activation.
             ev.push_back("|");
             go->SetActive(true);
         },
         "| r:Awake r:OnEnable"},
        {"deactivate then reactivate",
         [](auto& ev) {
             auto* go = GameObject::Create("a");
             go->AddComponent<Recorder>();
             Runtime::StepFrames(1);
             // Drops Awake, OnEnable, Start and Update from the setup; the switch off and on must
             // bring back neither Awake nor Start.
             ev.clear();
             go->SetActive(false);
             go->SetActive(true);
         },
         "r:OnDisable r:OnEnable"},
        {"disable component: no Update while disabled",
         [](auto& ev) {
             auto* r = GameObject::Create("a")->AddComponent<Recorder>();
             Runtime::StepFrames(1);
             ev.clear();
             r->SetEnabled(false);
             // Two frames pass while the component is disabled, and neither may add an Update.
             Runtime::StepFrames(2);
         },
         "r:OnDisable"},
        {"destroy",
         [](auto& ev) {
             auto* go = GameObject::Create("a");
             go->AddComponent<Recorder>();
             Runtime::StepFrames(1);
             ev.clear();
             Object::Destroy(go);
             Runtime::StepFrames(1);
         },
         // Still there for the rest of its frame, gone at the flush.
         "r:Update r:OnDisable r:OnDestroy"},
        {"destroy an inactive object never awoken: nothing runs",
         [](auto& ev) {
             auto* go = GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             ev.clear();
             Object::Destroy(go);
             Runtime::StepFrames(1);
         },
         ""},
        {"child of inactive parent activates with it",
         [](auto& ev) {
             auto* p = GameObject::Create("p");
             p->SetActive(false);
             auto* c = GameObject::Create("c", p->transform());
             c->AddComponent<Recorder>()->tagName = "c";
             // Only the parent was switched off. The child still gets no callbacks before this
             // point, since an inactive parent holds it back.
             ev.push_back("|");
             p->SetActive(true);
         },
         "| c:Awake c:OnEnable"},
    };
    for (auto& c : cases) {
        Runtime::Reset();
        // Clearing after the reset also drops whatever the previous case's objects logged while
        // being removed.
        events.clear();
        c.run(events);
        EXPECT_EQ(Joined(), c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, HandleResolvesUntilFlushThenNull) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Handle<Recorder> h(r);
    Handle<GameObject> hg(go);
    Object::Destroy(go);
    EXPECT_TRUE(go->IsPendingDestroy());
    EXPECT_TRUE(r->IsPendingDestroy());
    // Between Destroy and the flush the object is marked but still resolves, so code later in the
    // same frame can finish using it.
    EXPECT_EQ(h.Get(), r);
    Lifecycle::FlushDestroyed();
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_FALSE(hg);
    // A new object in the reused slot does not revive the old handle.
    auto* other = GameObject::Create("b");
    EXPECT_FALSE(hg);
    EXPECT_NE(Handle<GameObject>(other).Get(), nullptr);
}

namespace {
// Destroys its victims and itself from inside Update, while the frame is still going through the
// behaviours, and adds a new object at the same moment.
class Killer : public Behaviour {
  public:
    std::vector<Handle<GameObject>> victims;
    void Update() override {
        for (auto& v : victims) Object::Destroy(v.Get());
        Object::Destroy(gameObject());
        // Creating during Update is safe too; the newcomer starts next frame.
        GameObject::Create("spawned")->AddComponent<Recorder>()->tagName = "spawned";
    }
};
}  // namespace

TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe) {
    std::vector<Recorder*> rs;
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    for (int i = 0; i < 5; ++i) {
        auto* go = GameObject::Create("v" + std::to_string(i));
        rs.push_back(go->AddComponent<Recorder>());
        rs.back()->tagName = "v" + std::to_string(i);
        killer->victims.push_back(go);
    }
    Runtime::StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);  // only the spawned object is left
    // Removes the victims' entries along with the newcomer's Awake and OnEnable, leaving only what
    // the second frame adds.
    events.clear();
    Runtime::StepFrames(1);
    EXPECT_EQ(Joined(), "spawned:Start spawned:Update");
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndRemapsInternalHandles) {
    // The template is held by an owning pointer whose raw pointer is passed to Instantiate, so it
    // must stay alive while copies are made and while child is used.
    auto tmpl = GameObject::CreateTemplate("tmpl");
    auto* child = GameObject::Create("child", tmpl->transform());
    auto* r1 = tmpl->AddComponent<Recorder>();
    r1->tagName = "root";
    r1->sibling = child->transform();
    child->AddComponent<Recorder>()->tagName = "child";
    child->transform()->SetLocalPosition({1, 2, 0});
    Runtime::StepFrames(1);
    EXPECT_TRUE(events.empty()) << "nothing runs on a template";

    auto* copy = Instantiate(tmpl.get());
    // The whole tree is awoken before any of it is enabled, so an OnEnable may rely on every Awake
    // in the copy having run.
    EXPECT_EQ(Joined(), "root:Awake child:Awake root:OnEnable child:OnEnable");
    auto* rc = copy->GetComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    // The copied handle must lead to the copy's own child; a plain copy of the field would still
    // point into the template.
    EXPECT_NE(rc->sibling.Get(), child->transform());
    EXPECT_EQ(rc->sibling.Get(), copy->transform()->Find("child"));
    EXPECT_EQ(copy->transform()->Find("child")->localPosition(), (Vec3{1, 2, 0}));

    // The component form returns the copy's matching component.
    auto* childRec = child->GetComponent<Recorder>();
    auto* rc2 = Instantiate(childRec);
    EXPECT_EQ(rc2->tagName, "child");
    EXPECT_NE(rc2, childRec);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneChange) {
    SceneManager::RegisterScene("One", 1, [](Scene&) { GameObject::Create("one"); });
    SceneManager::RegisterScene("Two", 2, [](Scene&) { GameObject::Create("two"); });
    SceneManager::LoadScene("One");
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>();
    DontDestroyOnLoad(keeper);
    // The handle is taken before the change of scene, so it can show later that the scene's own
    // object was destroyed.
    Handle<GameObject> one(SceneManager::GetActiveScene().GetRootGameObjects()[0]);
    int loadedIndex = -1;
    SceneManager::AddSceneLoadedListener([&](Scene&, int index) { loadedIndex = index; });

    // The load is spread over frames: the call itself changes nothing, the old scene's object is
    // gone after one frame, and scene Two is active after the next.
    SceneManager::LoadSceneAsync("Two");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    Runtime::StepFrames(1);
    EXPECT_FALSE(one);
    Runtime::StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Two");
    EXPECT_EQ(loadedIndex, 2);
    EXPECT_TRUE(Handle<GameObject>(keeper));
    EXPECT_EQ(FindObjectOfType<Recorder>(), keeper->GetComponent<Recorder>());
}

TEST(TransformTest, WorldAndLocalConversions) {
    Runtime::Reset();
    auto* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // The local point (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by
    // 10 to (10, 2).
    Vec3 w = child->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);

    // Reparent keeping world position.
    child->transform()->SetParent(nullptr, true);
    // Without a parent, local and world are the same, so keeping the world position makes the
    // local one (10, 2).
    EXPECT_NEAR(child->transform()->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-4);
    child->transform()->SetParent(parent->transform(), true);
    // Going back under the parent undoes its move, turn and scale: (10, 2) becomes (0, 2), then
    // (2, 0), then (1, 0).
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().y, 0, 1e-4);
    // Keeping local values instead.
    child->transform()->SetParent(nullptr, false);
    // The local (1, 0) is kept and now counts as the world position, so the child jumps from x =
    // 10 to x = 1.
    EXPECT_NEAR(child->transform()->position().x, 1, 1e-4);
    Runtime::Reset();
}
