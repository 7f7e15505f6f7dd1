/*
 * Draws one item stack into a UI cell, the icon and the formatted amount, leaving out either
 * widget when it is absent.
 */
#include "game/screens/ItemStackView.h"

#include "game/data/ItemData.h"
#include "game/ui/UIKit.h"

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    if (engine::Image* img = icon.Get()) {
        const ItemData* data = stack.ItemData();
        img->sprite = UIKit::Icon(data ? data->Icon() : std::string());
    }
    if (engine::Text* t = txt_Amount.Get()) t->SetText(UIKit::FormatAmount(stack.Amount()));
}
