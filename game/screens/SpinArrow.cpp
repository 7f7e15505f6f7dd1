/*
 * Turns trigger contacts into a remembered segment, a tick sound and a callback. Contacts with
 * objects that carry no ItemStackView are ignored.
 */
#include "game/screens/SpinArrow.h"

#include "engine/input/Collider2D.h"
#include "engine/object/GameObject.h"
#include "game/presentation/sound/SoundManager.h"

engine::Image* SpinArrow::Highlight(ItemStackView* view) {
    if (!view || view->transform()->childCount() <= HIGHLIGHT_CHILD) return nullptr;
    return view->transform()->GetChild(HIGHLIGHT_CHILD)->gameObject()->GetComponent<engine::Image>();
}

void SpinArrow::OnTriggerEnter2D(engine::Collider2D* other) {
    ItemStackView* view = other ? other->gameObject()->GetComponent<ItemStackView>() : nullptr;
    if (!view) return;
    if (view == viewCol.Get()) {
        if (engine::Image* img = Highlight(view)) img->color = engine::Color::White();
    } else if (engine::Image* img = Highlight(viewCol.Get())) {
        img->color = engine::Color(1, 1, 1, 0);
    }
    // Stored before the callback runs, because SpinFrame's Check reads ViewCol from inside it to
    // decide which segment to light.
    viewCol = view;
    if (onSound && audioSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(audioSound, 1);
    if (callbackcEnter) callbackcEnter();
}
