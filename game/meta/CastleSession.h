#pragma once
#include <optional>
#include <string>

#include "game/meta/CastleInfo.h"
#include "game/rules/LevelModel.h"

// The castle the workshop has open, kept across its scene changes: the editor writes it, a play-test
// reads it, and the editor comes back to it after the play-test.
class CastleSession {
  public:
    CastleInfo info;
    levels::LevelModel model;
    bool open = false;
    bool playTest = false;  // the Game scene plays this castle instead of the campaign's level
    // The last paste or link that was refused, for the list to show.
    std::string notice;

    static CastleSession& Get();
    void Open(const CastleInfo& castle, const levels::LevelModel& level);
    void Close();
};
