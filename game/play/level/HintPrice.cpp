/*
 * Turns a search outcome into a charge and a short name.
 */
#include "game/play/level/HintPrice.h"

HintPrice::Due HintPrice::For(Outcome outcome, bool paidForThisState, int freeHints) {
    if (outcome != Outcome::MOVE || paidForThisState) return Due::NOTHING;
    // A new move with 1 free hint gives FREE, with 0 ASK.
    return freeHints > 0 ? Due::FREE : Due::ASK;
}

const char* HintPrice::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::MOVE:
            return "move";
        case Outcome::LOST:
            return "lost";
        default:
            return "none";
    }
}
