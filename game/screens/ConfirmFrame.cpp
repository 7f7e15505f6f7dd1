/*
 * Holds one pending action between Ask and a button press; a new Ask replaces it, and either
 * answer clears it.
 */
#include "game/screens/ConfirmFrame.h"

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

void ConfirmFrame::Ask(const std::string& message, std::function<void()> onYes) {
    if (engine::Text* t = txtMessage.Get()) t->SetText(message);
    pending = std::move(onYes);
}

void ConfirmFrame::Answer(bool yes) {
    // Taken out and cleared before it runs, so a second Yes during the hide motion finds nothing
    // to do.
    std::function<void()> act = yes ? std::move(pending) : nullptr;
    pending = nullptr;
    Hide();
    if (act) act();
}
