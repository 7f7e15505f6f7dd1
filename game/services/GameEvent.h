#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/Analytics.h"

// One analytics event: a name and text parameters in the order they were first added.
class GameEvent {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static GameEvent Create(std::string_view name);

    // An empty name is ignored; a repeated name overwrites its value in place.
    GameEvent& Add(std::string_view parameterName, std::string_view parameterValue);
    // A missing (null) value is carried as empty text.
    GameEvent& Add(std::string_view parameterName, const char* parameterValue);
    template <std::integral T>
    requires(!std::same_as<T, bool>) GameEvent& Add(std::string_view parameterName, T parameterValue) {
        return Add(parameterName, std::string_view(std::to_string(parameterValue)));
    }

    std::vector<sdk::Analytics::Parameter> BuildParameters() const;
    std::string ToString() const;

    const std::string& Name() const { return name; }
    const Parameters& EventParamaters() const { return eventParamaters; }

  private:
    std::string name;
    Parameters eventParamaters;
};
