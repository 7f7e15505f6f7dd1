#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/actors/CharStack.h"

// One character stack on the canvas: the character's icon and the count.
class CharStackView : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txt_Amount;
    std::string format = "#,##0";
    CharStack charStack;

    const CharStack& Model() const { return charStack; }
    void Show(const CharStack& stack);
};
