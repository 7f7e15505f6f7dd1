#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/LevelModel.h"

namespace levels {

// A castle as a short text to copy and paste: a compact binary form of the level (a version byte, the
// grid, each room's line, a checksum) in base64url without padding. The decoder refuses, with a reason
// a player can read, anything malformed, too large or not a castle.
class CastleCode {
  public:
    static constexpr int VERSION = 1;
    static constexpr size_t MAX_CODE_CHARS = 4096;
    static constexpr int MIN_SIDE = 2;
    static constexpr int MAX_SIDE = 8;
    static constexpr int MAX_CHARS_IN_ROOM = 15;

    static std::string Encode(const LevelModel& model);
    static std::optional<LevelModel> Decode(std::string_view code, std::string& error);
    // Why the castle cannot be shared or saved (size, an unknown character, not one hero), or "".
    static std::string Refusal(const LevelModel& model);
};

}  // namespace levels
