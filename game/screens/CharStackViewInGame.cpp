/*
 * Copies the stack, then sets the sprite and the formatted count, skipping a part whose handle is
 * empty and tolerating a null character.
 */
#include "game/screens/CharStackViewInGame.h"

#include "game/play/actors/CharBase.h"
#include "game/ui/UIKit.h"

void CharStackViewInGame::Show(const CharStack& stack) {
    charStack = stack;
    if (engine::SpriteRenderer* r = icon.Get()) {
        const CharBase* c = stack.CharBase();
        r->sprite = UIKit::Icon(c ? c->Icon() : std::string());
    }
    if (engine::TextMesh* t = txt_Amount.Get()) t->SetText(UIKit::FormatAmount(stack.Amount()));
}
