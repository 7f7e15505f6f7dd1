/*
 * Passes three optional stacks to the three slots in order; empty ones are passed too, so a reused
 * row clears its old contents.
 */
#include "game/screens/BagFloorShow.h"

void BagFloorShow::Show(const std::optional<CharStack>& charStackI,
                        const std::optional<CharStack>& charStackII,
                        const std::optional<CharStack>& charStackIII) {
    if (BagView* v = skinView1.Get()) v->Show(charStackI);
    if (BagView* v = skinView2.Get()) v->Show(charStackII);
    if (BagView* v = skinView3.Get()) v->Show(charStackIII);
}
