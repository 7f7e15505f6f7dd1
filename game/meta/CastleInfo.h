#pragma once
#include <string>

// One of the player's castles as the workshop's list shows it.
struct CastleInfo {
    std::string id;  // the file's stem under the castles folder
    std::string name;
    int cols = 0;
    int rows = 0;
    bool proven = false;  // proven winnable when last saved
    int moves = 0;        // the length of the line that proved it
};
