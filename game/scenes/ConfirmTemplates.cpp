#include "game/scenes/ConfirmTemplates.h"

#include "game/scenes/FrameTemplate.h"
#include "game/screens/ConfirmFrame.h"

using engine::RectTransform;
using Style = UIKit::Style;

FrameBase* ConfirmTemplates::ConfirmFrame() {
    return FrameTemplate::Cached<::ConfirmFrame>("ConfirmFrame", [](engine::GameObject* go,
                                                                    ::ConfirmFrame* f) {
        FrameTemplate::Dimmer(go);
        RectTransform* card =
            UIKit::Card(go->transform(), "ARE YOU SURE?", {0, 60}, {860, 620}, Style::VIOLET);
        RectTransform* text = UIKit::Rect("Message", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {760, 160});
        f->txtMessage = UIKit::Label(text, "", UIKit::BODY, UIPalette::Text());
        f->btnNo = UIKit::MakeButton(card, "No", "NO", Style::DARK, {0.5f, 0}, {-200, 130}, {330, 140});
        f->btnYes = UIKit::MakeButton(card, "Yes", "YES", Style::CORAL, {0.5f, 0}, {200, 130}, {330, 140});
    });
}
