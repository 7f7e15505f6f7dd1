#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/core/Counter.h"
#include "game/data/CharID.h"

class CharBase;

template <class T>
class RecordFields;

// A character and a count: the hero's bag, reward draws and quest requirements.
class CharStack {
  public:
    ::CharID charID = ::CharID::NONE;
    int amount = 0;

    CharStack() = default;
    CharStack(::CharID id, int amountValue) : charID(id), amount(amountValue) {}

    ::CharID CharID() const { return charID; }
    int Amount() const { return amount; }
    void Add(int amout) { amount = Counter::Add(amount, amout); }
    CharStack operator*(int factor) const { return CharStack(charID, Counter::Mul(amount, factor)); }
    bool operator==(const CharStack&) const = default;

    // The catalogue template; nullptr before the data manager exists.
    ::CharBase* CharBase() const;

    static const RecordFields<CharStack>& Fields();
    nlohmann::ordered_json ToJson() const;
    static bool FromJson(const nlohmann::json& value, CharStack& out, std::string_view context);
};
