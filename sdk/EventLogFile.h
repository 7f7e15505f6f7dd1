#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace sdk {

// Appends one JSON object a line to a file in the data folder; safe from any thread. Only a regular file
// is appended to: a FIFO, a device or a symbolic link in its place is refused (logged) rather than waited
// on or followed out of the folder. A file that would pass MAX_BYTES is rolled over to "<name>.1".
class EventLogFile {
  public:
    static constexpr size_t MAX_BYTES = 1u << 20;

    // False (logged once per file and reason) when the line was not written.
    static bool Append(std::string_view fileName, const nlohmann::ordered_json& line);
};

}  // namespace sdk
