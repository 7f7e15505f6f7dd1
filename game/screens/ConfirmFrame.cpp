/*
 * Ask stores the question's action, and either button ends in Answer, which closes the frame and
 * runs the action only for yes.
 */
#include "game/screens/ConfirmFrame.h"

#include "engine/object/Transform.h"

void ConfirmFrame::Awake() {
    engine::Handle<ConfirmFrame> self(this);
    if (engine::Button* b = btnYes.Get())
        b->onClick.AddListener([self] {
            if (ConfirmFrame* f = self.Get()) f->Answer(true);
        });
    if (engine::Button* b = btnNo.Get())
        b->onClick.AddListener([self] {
            if (ConfirmFrame* f = self.Get()) f->Answer(false);
        });
}

// The question is drawn over whatever is open, also over a frame created after this one.
void ConfirmFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    transform()->SetAsLastSibling();
    FrameBase::OnShow(std::move(onCompleted), instant);
}

void ConfirmFrame::Ask(const std::string& message, std::function<void()> onYes) {
    if (engine::Text* t = txtMessage.Get()) t->SetText(message);
    pending = std::move(onYes);
}

void ConfirmFrame::Answer(bool yes) {
    // The action is moved out and pending cleared before anything runs, so a second press finds
    // nothing, and an action that calls Ask again keeps its new callback.
    std::function<void()> act = yes ? std::move(pending) : nullptr;
    pending = nullptr;
    Hide();
    if (act) act();
}
