/*
 * Tracks whether a quest is complete: showing the character resets the flag, and the base action
 * ignores the hero and only reports the flag's current value.
 */
#pragma once
#include <functional>

#include "game/actors/CharBase.h"
#include "game/actors/CharStack.h"

class HeroMain;

// Waits for the hero to bring charStack.
class CharQuest : public CharBase {
public:
    CharStack charStack;
    bool IsComplete = false;

    void Show(::Room* roomValue, int powerValue) override {
        CharBase::Show(roomValue, powerValue);
        IsComplete = false;
    }
    virtual void ActionCharQuest(HeroMain* hero, std::function<void(bool)> callback) {
        (void)hero;
        if (callback) callback(IsComplete);
    }
};
