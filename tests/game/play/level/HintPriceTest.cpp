/*
 * Checks the table that decides what a hint costs: something is due only for a found move that is
 * not yet paid for, a free hint while any are left and ASK otherwise.
 */
#include <gtest/gtest.h>

#include "game/play/level/HintPrice.h"

namespace {

using Due = HintPrice::Due;
using Outcome = HintPrice::Outcome;

TEST(HintPrice, OnlyANewMoveIsPaidAndFreeHintsGoFirst) {
    struct Case {
        Outcome outcome;
        bool paid;
        int free;
        Due want;
    };
    // A count of -1 must give ASK just as 0 does, so a free hint needs a count above zero.
    const Case cases[] = {
        {Outcome::MOVE, false, 3, Due::FREE},    {Outcome::MOVE, false, 1, Due::FREE},
        {Outcome::MOVE, false, 0, Due::ASK},     {Outcome::MOVE, false, -1, Due::ASK},
        {Outcome::MOVE, true, 0, Due::NOTHING},  {Outcome::MOVE, true, 3, Due::NOTHING},
        {Outcome::LOST, false, 0, Due::NOTHING}, {Outcome::LOST, false, 3, Due::NOTHING},
        {Outcome::NONE, false, 0, Due::NOTHING}, {Outcome::NONE, false, 2, Due::NOTHING},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintPrice::For(c.outcome, c.paid, c.free), c.want)
            << HintPrice::Name(c.outcome) << " paid " << c.paid << " free " << c.free;
}

}  // namespace
