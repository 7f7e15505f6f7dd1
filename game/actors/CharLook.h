#pragma once
#include "engine/object/Component.h"

// Fits the stand-in drawing to the character's catalogue data once it is placed: its icon picture, or
// the tint of its enemy family.
class CharLook : public engine::Behaviour {
public:
    void Awake() override;
};
