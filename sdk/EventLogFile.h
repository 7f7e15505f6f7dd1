#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace sdk {

// Appends one JSON object a line to a file in the data folder; safe from any thread.
class EventLogFile {
  public:
    static void Append(std::string_view fileName, const nlohmann::ordered_json& line);
};

}  // namespace sdk
