#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/data/CharID.h"

template <class T>
class RecordFields;

// One character entry of a cell: which character and its power.
class CharData {
  public:
    ::CharID charID = ::CharID::NONE;
    int power = 0;
    // A quest character (a princess) already served; written only when true, so older files read as before.
    bool complete = false;

    CharData() = default;
    CharData(::CharID id, int powerValue) : charID(id), power(powerValue) {}

    ::CharID CharID() const { return charID; }
    void SetCharID(::CharID id) { charID = id; }
    int Power() const { return power; }
    void SetPower(int value) { power = value; }
    bool operator==(const CharData&) const = default;

    static const RecordFields<CharData>& Fields();
    nlohmann::ordered_json ToJson() const;
    // False (logged) for an entry that is not an object or names no known character.
    static bool FromJson(const nlohmann::json& value, CharData& out, std::string_view context);
};
