/*
 * Checks the mouse messages that a component with a collider gets for a press, a drag and a
 * release. The fixture sets up a camera and one figure at the centre of the screen, and the
 * figure's handler writes each message to a shared log that the test compares and clears between
 * its three phases.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/MouseHandler.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/input/InputFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Static, so it survives from test to test and SetUp has to clear it.
std::vector<std::string>& MouseLog() {
    static std::vector<std::string> log;
    return log;
}

class Figure : public Behaviour, public IMouseHandler {
  public:
    void OnMouseDown() override { MouseLog().push_back("down"); }
    void OnMouseDrag() override { MouseLog().push_back("drag"); }
    void OnMouseUp() override { MouseLog().push_back("up"); }
    void OnMouseUpAsButton() override { MouseLog().push_back("button"); }
};

}  // namespace

class MouseEventsTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        MouseLog().clear();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
        GameObject* figure = GameObject::Create("figure");
        figure->AddComponent<BoxCollider2D>();
        figure->AddComponent<Figure>();
    }
};

TEST_F(MouseEventsTest, PressDragAndReleaseOnTheFiguresCollider) {
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 960);
    Frames(1);
    // 20 pixels are 0.2 world units at this camera size, so the pointer is still on the figure and
    // the release counts as a button.
    Mouse(SDL_MOUSEMOTION, 560, 960);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 560, 960);
    Frames(2);
    EXPECT_THAT(MouseLog(), ElementsAre("down", "drag", "up", "button"));

    MouseLog().clear();
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 960);
    Frames(1);
    // The pointer leaves the figure before the release: "up" still goes to the object that was
    // pressed, but "button" needs the release to be on it.
    Mouse(SDL_MOUSEMOTION, 900, 300);
    Mouse(SDL_MOUSEBUTTONUP, 900, 300);
    Frames(2);
    EXPECT_THAT(MouseLog(), ElementsAre("down", "up")) << "released away: no button message";

    MouseLog().clear();
    Mouse(SDL_MOUSEBUTTONDOWN, 900, 300);
    Mouse(SDL_MOUSEBUTTONUP, 900, 300);
    Frames(3);
    EXPECT_TRUE(MouseLog().empty()) << "a press elsewhere sends nothing";
}
