#pragma once
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "game/play/actors/CharStack.h"

// What the hero collected in this level; every change is announced with EventBagChange.
class HeroBag : public engine::Behaviour {
  public:
    std::vector<CharStack> lstCharStack;

    const std::vector<CharStack>& LstCharStack() const { return lstCharStack; }
    void Clear();
    // One entry per CharID: an existing entry grows, otherwise a new one is appended.
    void InPut(const std::optional<CharStack>& stack);
    void AddRange(const std::vector<CharStack>& list);
    const CharStack* GetCharStackByCharID(CharID id) const;
    bool EnoughtChar(const CharStack& required) const;
    // From the last entry back: takes the amount out of the first entry that has enough (or, with
    // donotenought, removes the first entry of that kind).
    bool PutOut(const CharStack& required, bool donotenought);

  private:
    static void Publish();
};
