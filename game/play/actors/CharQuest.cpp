/*
 * A quest holder that takes its requirement from the hero's bag once and then stays complete until
 * Show resets it.
 */
#include "game/play/actors/CharQuest.h"

#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"

void CharQuest::Show(::Room* roomValue, int powerValue) {
    CharBase::Show(roomValue, powerValue);
    IsComplete = false;
}

bool CharQuest::TakeRequirement(HeroMain* hero) {
    HeroBag* bag = hero ? hero->Hr_Bag() : nullptr;
    if (!bag || !bag->EnoughtChar(charStack)) return false;
    bag->PutOut(charStack, false);
    return true;
}

void CharQuest::ActionCharQuest(HeroMain* hero, std::function<void(bool)> callback) {
    // A completed quest answers true without touching the bag, so the requirement is not taken
    // twice.
    const bool done = IsComplete || TakeRequirement(hero);
    if (done) IsComplete = true;
    if (callback) callback(done);
}
