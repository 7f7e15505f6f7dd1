#pragma once
#include <string>

#include "game/rules/LevelModel.h"

namespace levels {

// A castle being edited: the level model and the edits the workshop makes on it. Each edit keeps the
// castle one the game can load (one hero, characters only in rooms, at most 15 a room) and returns
// false when it would change nothing or break that.
class CastleDraft {
  public:
    static constexpr int DEFAULT_HERO_POWER = 10;

    LevelModel model;

    // A castle of cols x rows empty rooms with the hero in the bottom-left one.
    static LevelModel Blank(int cols, int rows);

    bool Resize(int cols, int rows);
    // Room or no room; taking a room away drops its characters (never the hero's room).
    bool SetRoom(int x, int y, bool room);
    // A lock in front of the room's line, or none.
    bool ToggleLock(int x, int y);
    bool HasLock(int x, int y) const;
    bool AddChar(int x, int y, CharEntry entry);
    bool RemoveChar(int x, int y, int index);
    // Moves a character to the end of another room's line (the hero stands alone in its room's line).
    bool MoveChar(int x, int y, int index, int toX, int toY);
    bool SetPower(int x, int y, int index, int power);
    bool SetCodition(int codition);
    // The hero's room, or false when there is none.
    bool HeroRoom(int& x, int& y) const;

  private:
    bool IsRoom(int x, int y) const;
};

}  // namespace levels
