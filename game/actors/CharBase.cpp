/*
 * Places a character in a room with its power, and hides the object before reporting that it was
 * collected.
 */
#include "game/actors/CharBase.h"

#include "game/level/Room.h"

void CharBase::Show(::Room* roomValue, int powerValue) {
    SetUpDefault();
    power = powerValue;
    room = roomValue;
}

Room* CharBase::Room() const { return room.Get(); }

void CharBase::SetRoom(::Room* value) { room = value; }

void CharBase::GetItem(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (callback) callback();
}
