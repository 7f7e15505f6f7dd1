#include "game/screens/BackKey.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/ButtonClose.h"
#include "game/screens/ConfirmFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/HintOfferFrame.h"
#include "game/startup/SceneManagerLoad.h"

engine::Button* BackKey::CloseButtonOf(const FrameBase& frame) {
    for (ButtonClose* close : frame.gameObject()->GetComponentsInChildren<ButtonClose>()) {
        engine::Button* button = close->btn_Close.Get();
        if (button && button->gameObject()->activeInHierarchy() && button->IsInteractable()) return button;
    }
    return nullptr;
}

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::ESCAPE)) Press();
}

void BackKey::Press() {
    FrameManager* m = manager.Get();
    if (!m) return;
    if (SceneManagerLoad::HasInstance() && SceneManagerLoad::Instance()->IsChanging()) return;
    FrameBase* top = m->TopFrame();
    const FrameBase* first = m->firstFrame.Get();  // the template of the screen under every pop-up
    if (top && (!first || top->gameObject()->name != first->gameObject()->name)) {
        if (auto* confirm = dynamic_cast<ConfirmFrame*>(top)) return confirm->Answer(false);
        if (auto* offer = dynamic_cast<HintOfferFrame*>(top))
            return offer->Answer(HintOfferFrame::Choice::NONE);
        // Only pop-ups that offer a close button close: a victory or defeat screen waits for its choice.
        // The key is a tap on that button: nothing while it is hidden or locked (the wheel locks it for
        // its spin), and the same handlers as a tap when it can be pressed.
        if (engine::Button* close = CloseButtonOf(*top)) close->onClick.Invoke();
        return;
    }
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene == SceneManagerLoad::SCENE_GAME) {
        if (auto* f = m->Push<ConfirmFrame>())
            f->Ask("LEAVE THE LEVEL?", [] {
                if (SceneManagerLoad* l = SceneManagerLoad::Instance())
                    l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
            });
    } else if (scene == SceneManagerLoad::SCENE_HOME) {
        if (auto* f = m->Push<ConfirmFrame>()) f->Ask("QUIT THE GAME?", [] { engine::Application::Quit(); });
    }
}
