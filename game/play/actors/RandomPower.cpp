#include "game/play/actors/RandomPower.h"

// The draw is the move's, made when the player decided it; the hero sets powerRandom from the step.
void RandomPower::Harmful() { HarmfulBase::Harmful(); }
