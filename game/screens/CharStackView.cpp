/*
 * Keeps a copy of the stack and fills in the icon and amount where present; a stack without a
 * character passes an empty icon name.
 */
#include "game/screens/CharStackView.h"

#include "game/play/actors/CharBase.h"
#include "game/ui/UIKit.h"

void CharStackView::Show(const CharStack& stack) {
    charStack = stack;
    if (engine::Image* img = icon.Get()) {
        const CharBase* c = stack.CharBase();
        img->sprite = UIKit::Icon(c ? c->Icon() : std::string());
    }
    if (engine::Text* t = txt_Amount.Get()) t->SetText(UIKit::FormatAmount(stack.Amount()));
}
