/*
 * Hides the item before taking it out of its room's chase, and skips that second step when it has
 * no room.
 */
#include "game/actors/CharItem.h"

#include "game/level/Room.h"

void CharItem::GetItem(std::function<void()> callback) {
    (void)callback;
    gameObject()->SetActive(false);
    if (::Room* r = Room()) r->RemoveChase(this);
}
