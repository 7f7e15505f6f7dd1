#include "game/screens/HintOfferFrame.h"

#include "engine/object/Transform.h"

void HintOfferFrame::Awake() {
    engine::Handle<HintOfferFrame> self(this);
    auto bind = [self](engine::Button* b, Choice choice) {
        if (b)
            b->onClick.AddListener([self, choice] {
                if (HintOfferFrame* f = self.Get()) f->Answer(choice);
            });
    };
    bind(btnAd.Get(), Choice::AD);
    bind(btnGems.Get(), Choice::GEMS);
    bind(btnNo.Get(), Choice::NONE);
}

void HintOfferFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    transform()->SetAsLastSibling();
    FrameBase::OnShow(std::move(onCompleted), instant);
}

void HintOfferFrame::Ask(std::function<void(Choice)> onAnswer) { pending = std::move(onAnswer); }

void HintOfferFrame::Answer(Choice choice) {
    std::function<void(Choice)> act = std::move(pending);
    pending = nullptr;
    Hide();
    if (act) act(choice);
}

void HintOfferFrame::Hide(std::function<void()> onCompleted, bool instant) {
    std::function<void(Choice)> act = std::move(pending);
    pending = nullptr;
    FrameBase::Hide(std::move(onCompleted), instant);
    if (act) act(Choice::NONE);
}
