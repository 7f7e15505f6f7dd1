/*
 * Gives the hero's room change an empty body, so Room::HeroComeIn can announce it without effect.
 */
#include "game/level/LevelEvents.h"

void LevelEvents::HeroChangeRoom(Room*) {}
