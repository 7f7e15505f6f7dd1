#pragma once
#include <functional>

#include "game/play/actors/CharBase.h"
#include "game/play/actors/CharStack.h"

class HeroMain;

// Waits for the hero to bring charStack.
class CharQuest : public CharBase {
  public:
    CharStack charStack;
    bool IsComplete = false;

    void Show(::Room* roomValue, int powerValue) override;
    // Marks the quest served, as a resumed level finds it.
    virtual void SetComplete() { IsComplete = true; }
    // Takes the requirement out of the hero's bag when it is there; answers whether it did.
    virtual void ActionCharQuest(HeroMain* hero, std::function<void(bool)> callback);

  protected:
    bool TakeRequirement(HeroMain* hero);
};
