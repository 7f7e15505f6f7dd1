/*
 * Ties a sprite and a text mesh to the stack they display.
 */
#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/play/actors/CharStack.h"

// One character stack on the board, in world space.
class CharStackViewInGame : public engine::Behaviour {
  public:
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::TextMesh> txt_Amount;
    std::string format = "#,##0";
    // The copy made by the last Show; changing it directly leaves the icon and the text as they
    // were until Show runs again.
    CharStack charStack;

    const CharStack& Model() const { return charStack; }
    void Show(const CharStack& stack);
};
