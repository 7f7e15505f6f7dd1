/*
 * Finds its enclosing frame on Awake and routes clicks to CloseFrame, which the back key calls as
 * well, so both ways hide the frame before asking for the interstitial.
 */
#include "game/screens/ButtonClose.h"

#include "engine/object/GameObject.h"
#include "game/services/GameAds.h"

void ButtonClose::Awake() {
    frame = gameObject()->GetComponentInParent<FrameBase>();
    // A button assigned beforehand is kept.
    if (!btn_Close) btn_Close = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = btn_Close.Get())
        b->onClick.AddListener([self = engine::Handle<ButtonClose>(this)] {
            if (ButtonClose* c = self.Get()) c->CloseFrame();
        });
}

void ButtonClose::CloseFrame() {
    FrameBase* f = frame.Get();
    if (!f) return;
    f->Hide(nullptr, false);
    if (GameAds* ads = GameAds::Instance()) ads->ShowInterstitial(std::string("button_close"), nullptr);
}
