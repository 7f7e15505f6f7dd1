/*
 * Declares a view that keeps its own copy of the stack last passed to Show, so later changes to
 * the source appear only after another Show.
 */
#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemStack.h"

// One item stack on screen: its icon and its amount.
class ItemStackView : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txt_Amount;
    std::string format = "#,##0";
    ItemStack itemStack;

    engine::Image* Icon() const { return icon.Get(); }
    // Returns a reference into this view, valid only while the view lives and changed by the next
    // Show.
    const ItemStack& Model() const { return itemStack; }
    void Show(const ItemStack& stack);
};
