/*
 * Drives the event system with fake mouse input and checks which object receives which pointer
 * message, and in what order. Mouse events queue up in the input layer, Frames lets the event
 * system raycast and dispatch, and the handlers append "name:event" strings to one shared log. UI
 * hits come from a fake raycaster with plain rectangles, world hits from box colliders seen
 * through a camera. A test must run enough frames before it reads the log, and clear the log
 * between phases.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/input/InputFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// One list for all handlers, local to the function so that it is built on first use. It outlives
// each test, so SetUp empties it.
std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    // The x movement is cut to a whole number so that the log shows how far each drag went: a
    // delta of 55 logs "drag55".
    void OnDrag(PointerEventData& e) override { Log("drag" + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Log("end"); }

  private:
    void Log(const std::string& what) { EventLog().push_back(gameObject()->name + ":" + what); }
};

// Has no down, up or drag handlers, so the log shows the click decision alone.
class ClickOnly : public Behaviour, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override { EventLog().push_back(gameObject()->name + ":click"); }
};

// Stands in for a canvas raycaster: screen rectangles at a depth, under one sort order.
class FakeUiRaycaster : public BaseRaycaster {
  public:
    struct Target {
        // A handle rather than a raw pointer, so a destroyed target reads as null and is passed
        // over in Raycast.
        Handle<GameObject> go;
        Rect rect;
        int depth;
    };
    int sortOrder = 0;
    std::vector<Target> targets;

    // Reports every live target under the pointer in insertion order and does no sorting; choosing
    // the winner by depth and sort order is left to the event system under test.
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        for (const Target& t : targets) {
            if (!t.go.Get() || !t.rect.Contains(e.position)) continue;
            RaycastResult r;
            r.gameObject = t.go;
            r.module = this;
            r.depth = t.depth;
            r.screenPosition = e.position;
            out.push_back(r);
        }
    }
    int sortOrderPriority() const override { return sortOrder; }
};

}  // namespace

class EventSystemTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        EventLog().clear();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition({0, 0, -10});
        // Orthographic size is half the view height, so 19.2 units span the 1920 pixels.
        camGo->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 pixels a world unit
        world = camGo->AddComponent<Physics2DRaycaster>();
        ui = GameObject::Create("Canvas")->AddComponent<FakeUiRaycaster>();
    }

    // The box is 2 x 2 units around the given point, so it reaches 100 pixels to each side of its
    // centre on screen.
    GameObject* WorldTarget(const std::string& name, Vec2 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        go->AddComponent<Recorder>();
        return go;
    }
    // The rectangle is in screen pixels with y up, while Mouse and Tap take y down, hence the
    // "1920 - y" in the tests.
    GameObject* UiTarget(FakeUiRaycaster* raycaster, const std::string& name, Rect rect, int depth) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Recorder>();
        raycaster->targets.push_back({go, rect, depth});
        return go;
    }
    // Screen pixels (y up) for world point p.
    static int SX(float x) { return static_cast<int>(540 + x * 100); }
    // Flips to window coordinates so the result can go straight to Tap: world y 1 is 1060 from the
    // bottom and gives 1920 - 1060 = 860.
    static int SY(float y) { return static_cast<int>(1920 - (960 + y * 100)); }

    // Press and release are queued together but are seen on successive frames, so one frame would
    // not be enough to bring out the click.
    void Tap(int x, int y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frames(3);
    }

    Physics2DRaycaster* world = nullptr;
    FakeUiRaycaster* ui = nullptr;
};

TEST_F(EventSystemTest, UiComesBeforeWorldAndHigherDepthWins) {
    WorldTarget("room", {0, 0});
    UiTarget(ui, "panel", Rect(440, 960, 200, 200), 1);
    UiTarget(ui, "button", Rect(500, 1000, 50, 50), 2);

    // The point (520, 1020) lies inside the button, the panel and the room at once, so this tap
    // settles the whole ranking.
    Tap(520, 1920 - 1020);
    EXPECT_THAT(EventLog(), ElementsAre("button:down", "button:up", "button:click"));
    EventLog().clear();
    Tap(600, 1920 - 1100);
    EXPECT_THAT(EventLog(), ElementsAre("panel:down", "panel:up", "panel:click"));
    EventLog().clear();
    // Lands at (590, 910) with y up, below the panel's lower edge at 960 but still within the
    // room's box.
    Tap(SX(0.5f), SY(-0.5f));
    EXPECT_THAT(EventLog(), ElementsAre("room:down", "room:up", "room:click"));
}

TEST_F(EventSystemTest, HigherCanvasSortOrderWinsOverDepth) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<FakeUiRaycaster>();
    overlay->sortOrder = 10;
    UiTarget(ui, "deep", Rect(0, 0, 1080, 1920), 50);
    UiTarget(overlay, "popup", Rect(0, 0, 1080, 1920), 0);
    Tap(100, 100);
    EXPECT_THAT(EventLog(), ElementsAre("popup:down", "popup:up", "popup:click"));

    EventLog().clear();
    // Its target still covers the screen, but a disabled raycaster no longer takes part.
    overlay->SetEnabled(false);
    Tap(100, 100);
    EXPECT_THAT(EventLog(), ElementsAre("deep:down", "deep:up", "deep:click"));
}

TEST_F(EventSystemTest, WorldHitsHonourTheEventMask) {
    // Moved to z 1, behind the hero at z 0 as seen from the camera at z -10, so the hero wins
    // while both layers are in the mask.
    WorldTarget("floor", {0, 0}, 9)->transform()->SetPosition({0, 0, 1});
    WorldTarget("hero", {0, 0}, 8);
    Tap(SX(0), SY(0));
    EXPECT_THAT(EventLog(), ElementsAre("hero:down", "hero:up", "hero:click"));

    EventLog().clear();
    // Bit 9 alone lets the floor's layer through and hides the hero on layer 8, although the hero
    // is nearer.
    world->eventMask = 1 << 9;
    Tap(SX(0), SY(0));
    EXPECT_THAT(EventLog(), ElementsAre("floor:down", "floor:up", "floor:click"));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingParent) {
    GameObject* parent = WorldTarget("parent", {0, 0});
    // With the parent's own collider off, only the child can be hit. The child has no handlers, so
    // the messages must have climbed to the parent.
    parent->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<BoxCollider2D>();
    Tap(SX(0), SY(0));
    EXPECT_THAT(EventLog(), ElementsAre("parent:down", "parent:up", "parent:click"));

    EventLog().clear();
    parent->GetComponent<Recorder>()->SetEnabled(false);
    Tap(SX(0), SY(0));
    EXPECT_TRUE(EventLog().empty()) << "a disabled handler receives nothing";
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndCancelsTheClick) {
    WorldTarget("hero", {0, 0});
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 960);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 545, 960);  // within 10 px
    Frames(1);
    EXPECT_THAT(EventLog(), ElementsAre("hero:down"));
    // This passes the threshold, so begin and the first drag come in one frame. The drag delta
    // runs from the last position, 600 - 545 = 55, not from the press at 540.
    Mouse(SDL_MOUSEMOTION, 600, 960);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 650, 960);
    Frames(1);
    Frames(1);  // a still finger sends no drag
    Mouse(SDL_MOUSEBUTTONUP, 650, 960);
    Frames(2);
    // The release sends up before end, and no click, because a drag had begun.
    EXPECT_THAT(EventLog(),
                ElementsAre("hero:down", "hero:begin", "hero:drag55", "hero:drag50", "hero:up", "hero:end"));
}

TEST_F(EventSystemTest, SmallJitterStillClicksButTravelDoesNot) {
    GameObject* go = GameObject::Create("label");
    go->AddComponent<ClickOnly>();
    ui->targets.push_back({go, Rect(0, 0, 1080, 1920), 0});

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frames(1);
    // Moves 6 and 4 pixels, about 7.2 in all, which is below the 10-pixel threshold.
    Mouse(SDL_MOUSEMOTION, 106, 104);
    Mouse(SDL_MOUSEBUTTONUP, 106, 104);
    Frames(2);
    EXPECT_THAT(EventLog(), ElementsAre("label:click"));

    EventLog().clear();
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 100, 140);
    // Lets the pointer be seen 40 pixels away; without this frame, the move out and the move back
    // could merge into no travel.
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 100, 100);
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    Frames(2);
    EXPECT_TRUE(EventLog().empty()) << "a finger that travelled is not a click, even back on the target";
}

// The cell takes presses and its parent takes drags. Once the drag begins, the cell gets its up at
// once, before the first drag message, and the real release then sends it neither a second up nor
// a click.
TEST_F(EventSystemTest, DraggingAParentReleasesThePressedChild) {
    GameObject* list = GameObject::Create("list");
    struct DragOnly : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
        void OnBeginDrag(PointerEventData&) override { EventLog().push_back("list:begin"); }
        void OnDrag(PointerEventData&) override { EventLog().push_back("list:drag"); }
        void OnEndDrag(PointerEventData&) override { EventLog().push_back("list:end"); }
    };
    list->AddComponent<DragOnly>();
    GameObject* cell = GameObject::Create("cell", list->transform());
    struct Pressable : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        void OnPointerDown(PointerEventData&) override { EventLog().push_back("cell:down"); }
        void OnPointerUp(PointerEventData&) override { EventLog().push_back("cell:up"); }
        void OnPointerClick(PointerEventData&) override { EventLog().push_back("cell:click"); }
    };
    cell->AddComponent<Pressable>();
    ui->targets.push_back({cell, Rect(0, 0, 1080, 1920), 0});

    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 500, 600);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 500, 600);
    Frames(2);
    EXPECT_THAT(EventLog(), ElementsAre("cell:down", "list:begin", "cell:up", "list:drag", "list:end"));
}

TEST_F(EventSystemTest, PointerOverGameObjectFollowsTheFinger) {
    UiTarget(ui, "panel", Rect(0, 0, 100, 100), 0);
    WorldTarget("room", {0, 0});
    EventSystem& es = EventSystem::current();
    EXPECT_FALSE(es.IsPointerOverGameObject());
    // Window y 1870 is 50 from the bottom, inside the panel's corner square.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 1870);
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    EXPECT_TRUE(es.IsPointerOverUI(0));
    Mouse(SDL_MOUSEMOTION, 540, 960);
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_FALSE(es.IsPointerOverUI()) << "a world collider is not UI";
    // At x 900 the finger is well past the room's right edge at 640, so nothing lies under it.
    Mouse(SDL_MOUSEMOTION, 900, 300);
    Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DestroyedTargetDuringPressGetsNoRelease) {
    GameObject* hero = WorldTarget("hero", {0, 0});
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 960);
    Frames(1);
    // The press target vanishes while the button is held; the release must then be dropped rather
    // than sent to the dead object.
    Object::Destroy(hero);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 540, 960);
    Frames(2);
    EXPECT_THAT(EventLog(), ElementsAre("hero:down"));
}
