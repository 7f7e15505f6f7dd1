/*
 * Builds an event through chained calls that return the same object, then flattens it into
 * analytics parameters or readable text. Both outputs follow the stored order.
 */
#include "game/services/GameEvent.h"

GameEvent GameEvent::Create(std::string_view name) {
    GameEvent e;
    e.name = std::string(name);
    // Room for four parameters without regrowth; more can still be added.
    e.eventParamaters.reserve(4);
    return e;
}

GameEvent& GameEvent::Add(std::string_view parameterName, std::string_view parameterValue) {
    if (parameterName.empty()) return *this;
    // Adding "level" as "1" and later as "2" leaves one entry, "2", in its first position.
    for (auto& [key, value] : eventParamaters) {
        if (key == parameterName) {
            value = std::string(parameterValue);
            return *this;
        }
    }
    eventParamaters.emplace_back(std::string(parameterName), std::string(parameterValue));
    return *this;
}

GameEvent& GameEvent::Add(std::string_view parameterName, const char* parameterValue) {
    // The explicit string_view picks the other overload, and null is replaced first because a
    // string_view cannot be built from it.
    return Add(parameterName, std::string_view(parameterValue ? parameterValue : ""));
}

std::vector<sdk::Analytics::Parameter> GameEvent::BuildParameters() const {
    std::vector<sdk::Analytics::Parameter> out;
    out.reserve(eventParamaters.size());
    for (const auto& [key, value] : eventParamaters) out.push_back({key, value});
    return out;
}

std::string GameEvent::ToString() const {
    std::string text = name;
    for (const auto& [key, value] : eventParamaters) text += "\n" + key + ": " + value;
    return text;
}
