#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/LevelModel.h"

namespace levels {

// A castle as a short text to copy and paste: a compact binary form of the level (a version byte, the
// grid, each room's line, a checksum) in base64url without padding; in the browser build also a link
// to the game's page that opens it. The decoder refuses, with a reason
// a player can read, anything malformed, too large or not a castle.
class CastleCode {
  public:
    static constexpr int VERSION = 1;
    static constexpr size_t MAX_CODE_CHARS = 4096;
    static constexpr int MIN_SIDE = 2;
    static constexpr int MAX_SIDE = 8;
    static constexpr int MAX_CHARS_IN_ROOM = 15;

    // The query key of a shared link (the browser build's page?castle=CODE).
    static constexpr const char* LINK_KEY = "castle";

    static std::string Encode(const LevelModel& model);
    // What a player shares: the link that opens the code on the game's page, or the code alone where
    // there is no page (outside the browser).
    static std::string Link(const std::string& page, const std::string& code);
    // Takes a code, or a shared link holding one.
    static std::optional<LevelModel> Decode(std::string_view code, std::string& error);
    // Why the castle cannot be shared or saved (size, an unknown character, not one hero), or "".
    static std::string Refusal(const LevelModel& model);
};

}  // namespace levels
