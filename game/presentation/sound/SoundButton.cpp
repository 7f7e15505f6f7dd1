/*
 * Ties a button's click to the sound manager, which is looked up at each click rather than stored.
 * The token from Awake lets OnDestroy remove just this listener.
 */
#include "game/presentation/sound/SoundButton.h"

#include "engine/object/GameObject.h"
#include "game/presentation/sound/SoundManager.h"

void SoundButton::Reset() {
    engine::Button* own = gameObject()->GetComponent<engine::Button>();
    btn_Btn = own ? own : gameObject()->AddComponent<engine::Button>();
}

void SoundButton::Awake() {
    if (!btn_Btn) Reset();
    listenerToken = btn_Btn->onClick.AddListener([] {
        if (SoundManager* manager = SoundManager::Instance()) manager->SoundButton();
    });
}

void SoundButton::OnDestroy() {
    // The button may already be gone, so the handle is checked first.
    if (engine::Button* button = btn_Btn.Get()) button->onClick.RemoveListener(listenerToken);
}
