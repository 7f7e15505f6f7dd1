/*
 * Collecting an item switches its object off and takes it out of its room.
 */
#include "game/play/actors/CharItem.h"

#include "game/play/level/Room.h"

void CharItem::GetItem(std::function<void()> callback) {
    (void)callback;
    gameObject()->SetActive(false);
    if (::Room* r = Room()) r->RemoveChase(this);
}
