/*
 * Passes a tap on a star to the feedback form, which decides which stars light up. Init must
 * supply the form first; until then taps do nothing.
 */
#include "game/screens/RateStarII.h"

#include "game/screens/RateFrameFake.h"

void RateStarII::Awake() {
    if (engine::Button* b = btn_Star.Get())
        b->onClick.AddListener([self = engine::Handle<RateStarII>(this)] {
            if (RateStarII* s = self.Get()) s->ButtonRate();
        });
}

void RateStarII::Init(RateFrameFake* fake) { rateFake = fake; }

void RateStarII::ButtonRate() {
    if (RateFrameFake* f = rateFake.Get()) f->SelectStar(this);
}

void RateStarII::SetActive(bool active) {
    if (engine::GameObject* g = obj_Active.Get()) g->SetActive(active);
}
