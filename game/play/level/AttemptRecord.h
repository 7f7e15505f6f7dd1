#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/io/JsonText.h"
#include "game/data/CharID.h"
#include "game/rules/LevelRules.h"

// A level-in-progress record ("GameLevelSave.dat") read as a state of the rules, so an attempt can be
// solved from where it stands. The record must hold a state the rules can reach from the layout: each
// room's characters are what is left of the layout's line once its first ones were dealt with.
// Header-only so the level tools read records without the game.
namespace levels {
namespace attempt_record {

using json = nlohmann::json;

inline int Int(const json& obj, const char* key, int fallback = 0) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    return it->get<int>();
}

inline const json& List(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) throw std::runtime_error(std::string("no list \"") + key + "\"");
    return *it;
}

inline const json& Object(const json& value, const char* what) {
    if (!value.is_object()) throw std::runtime_error(std::string(what) + " is not an object");
    return value;
}

inline std::string RoomName(const RoomInfo& room) {
    return "room (" + std::to_string(room.x) + ", " + std::to_string(room.y) + ")";
}

// How many of the room's characters were dealt with: a freed princess stays in the line but counts, the
// rest must be the layout's line past that point.
inline uint8_t Progress(const RoomInfo& room, const json& cell, HeroState& state, int r) {
    std::vector<CharEntry> left;
    size_t freed = 0;
    for (const json& entry : List(Object(cell, "a cell"), "lstCharData")) {
        const CharEntry ch{Int(Object(entry, "a character"), "charID"), Int(entry, "power")};
        if (ch.charID == ToInt(CharID::HERO)) {
            if (state.room >= 0) throw std::runtime_error("it holds two heroes");
            if (ch.power < 1) throw std::runtime_error("its hero has no power left");
            state.room = r;
            state.power = ch.power;
            continue;
        }
        auto complete = entry.find("complete");
        if (complete != entry.end() && complete->is_boolean() && complete->get<bool>()) {
            if (!left.empty())
                throw std::runtime_error(RoomName(room) + ": a freed princess stands behind others");
            ++freed;
        }
        left.push_back(ch);
    }
    if (left.size() > room.chars.size())
        throw std::runtime_error(RoomName(room) + " holds more characters than the layout gives it");
    const size_t dealt = room.chars.size() - left.size();
    for (size_t i = 0; i < left.size(); ++i) {
        const CharEntry& want = room.chars[dealt + i];
        if (left[i].charID != want.charID || left[i].power != want.power)
            throw std::runtime_error(RoomName(room) +
                                     ": the characters left are not the end of the layout's line");
    }
    for (size_t i = 0; i < freed; ++i) {
        if (room.kinds[dealt + i] != CharKind::PRINCESS)
            throw std::runtime_error(RoomName(room) + ": a character marked freed is not a princess");
    }
    return static_cast<uint8_t>(dealt + freed);
}

inline HeroState Read(const LevelRules& rules, const json& root) {
    Object(root, "the record");
    const json& cells = List(root, "LstCellData");
    const auto& rooms = rules.Rooms();
    if (cells.size() != rooms.size())
        throw std::runtime_error("it lists " + std::to_string(cells.size()) + " rooms, the level has " +
                                 std::to_string(rooms.size()));
    HeroState state;
    for (size_t r = 0; r < rooms.size(); ++r)
        state.progress[r] = Progress(rooms[r], cells[r], state, static_cast<int>(r));
    if (state.room < 0) throw std::runtime_error("it holds no hero");
    for (const json& stack : List(root, "lstItemBag")) {
        if (Int(Object(stack, "a bag entry"), "charID") == ToInt(CharID::ITEMKEY))
            state.keys += Int(stack, "amount");
    }
    for (const json& index : List(root, "lstRoomUnLock")) {
        const int r = rules.RoomByIndex(Int(Object(index, "an unlocked room"), "x", -1), Int(index, "y", -1));
        if (r < 0) throw std::runtime_error("an unlocked room is not in the layout");
        state.unlocked.Add(r);
    }
    if (!state.unlocked.Has(state.room)) throw std::runtime_error("the hero stands in a locked room");
    return state;
}

}  // namespace attempt_record

inline std::optional<HeroState> ParseAttemptRecord(const LevelRules& rules, const std::string& text,
                                                   std::string& error) {
    if (!rules.Playable() || rules.Rooms().size() > LevelRules::kMaxRooms) {
        error = "the level cannot be played";
        return std::nullopt;
    }
    nlohmann::json root = engine::JsonText::Parse(text, &error);
    if (root.is_discarded()) return std::nullopt;
    try {
        return attempt_record::Read(rules, root);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace levels
