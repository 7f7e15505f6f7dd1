/*
 * Sends a click on the button to the manager, which answers through TurnOn; until the manager's
 * Awake has set tabManager, clicks may do nothing.
 */
#include "game/screens/TabMember.h"

#include "game/screens/TabManager.h"

void TabMember::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([self = engine::Handle<TabMember>(this)] {
            if (TabMember* m = self.Get()) m->OnClickButton();
        });
}

void TabMember::OnClickButton() {
    if (TabManager* m = tabManager.Get()) m->OnSelect(index, true);
}

void TabMember::TurnOn(bool v) {
    if (engine::GameObject* go = objTurnOn.Get()) go->SetActive(v);
}
