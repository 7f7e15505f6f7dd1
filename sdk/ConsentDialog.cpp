/*
 * Keeps one dialog state that Open fills and Answer empties; Accept, Decline, the timer in Update
 * and a second Open all go through Answer, so a callback runs at most once.
 */
#include "sdk/ConsentDialog.h"

#include <utility>

#include "engine/log/Debug.h"
#include "sdk/Sdk.h"

namespace sdk {

namespace {
struct DialogState {
    bool open = false;
    ConsentDialog::Kind kind = ConsentDialog::Kind::CONSENT;
    double openFor = 0;
    std::function<void(bool)> onAnswer;
};
DialogState& State() {
    static DialogState state;
    return state;
}

void Answer(bool accepted) {
    DialogState& s = State();
    if (!s.open) return;
    s.open = false;
    // The dialog is closed and the callback moved out before it runs, so a callback may open the
    // next dialog without losing it.
    auto cb = std::move(s.onAnswer);
    s.onAnswer = nullptr;
    engine::Debug::Log(accepted ? "[Consent] accepted" : "[Consent] declined");
    if (cb) cb(accepted);
}
}  // namespace

bool ConsentDialog::IsOpen() { return State().open; }
ConsentDialog::Kind ConsentDialog::kind() { return State().kind; }

void ConsentDialog::Open(Kind kind, std::function<void(bool accepted)> onAnswer) {
    DialogState& s = State();
    // A dialog still open is declined first, so its callback hears an answer.
    if (s.open) Answer(false);
    s.open = true;
    s.kind = kind;
    s.openFor = 0;
    s.onAnswer = std::move(onAnswer);
}

void ConsentDialog::Accept() { Answer(true); }
void ConsentDialog::Decline() { Answer(false); }

void ConsentDialog::Update(double dt) {
    DialogState& s = State();
    if (!s.open || !Sdk::Options().virtualTime) return;
    s.openFor += dt;
    if (s.openFor >= Sdk::Config().autoAnswerDelay) Answer(true);
}

void ConsentDialog::ResetState() { State() = DialogState{}; }

}  // namespace sdk
