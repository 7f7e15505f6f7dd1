#pragma once
#include <string>

// What a hint costs. Only a hint that shows a move is paid, once: again on the same state it is shown for
// nothing, and a castle that can no longer be won, or a search that gave up, costs nothing.
class HintPrice {
  public:
    static constexpr int GEMS = 5;
    static constexpr int FREE_HINTS = 3;

    enum class Outcome { MOVE, LOST, NONE };
    // NOTHING: shown without a charge; FREE: one of the free hints; ASK: a rewarded advertisement or gems.
    enum class Due { NOTHING, FREE, ASK };

    static Due For(Outcome outcome, bool paidForThisState, int freeHints);
    static const char* Name(Outcome outcome);
};
