#pragma once
#include <string>

#include "game/rules/LevelModel.h"

namespace levels {

// A castle being edited: the level model and the edits the workshop makes on it. Each edit keeps the
// castle one the game can load (one hero, characters only in rooms, at most 15 a room, big rooms whole)
// and returns false when it would change nothing or break that. Rooms are addressed by any of their
// cells: a big room's line is kept in its bottom-right cell, as in every level file.
class CastleDraft {
  public:
    static constexpr int DEFAULT_HERO_POWER = 10;

    LevelModel model;

    // A castle of cols x rows empty rooms with the hero in the bottom-left one.
    static LevelModel Blank(int cols, int rows);
    // The cell holding the line of the room over (x, y) (a big room's bottom-right one); false where
    // there is no room.
    static bool RoomOf(const LevelModel& m, int& x, int& y);
    // The quarter at (x, y) sits in a complete two-by-two block of big-room quarters.
    static bool BigWhole(const LevelModel& m, int x, int y);

    bool Resize(int cols, int rows);
    // Room or no room; taking a room away drops its characters (never the hero's room).
    bool SetRoom(int x, int y, bool room);
    bool IsBig(int x, int y) const;
    // Four small rooms in a square holding (x, y) become one big room, their lines joined in reading
    // order; the square with (x, y) at its top-left is tried first. A big room splits back into four,
    // its line staying in the bottom-right one.
    bool ToggleBig(int x, int y);
    // A lock in front of the room's line, or none.
    bool ToggleLock(int x, int y);
    bool HasLock(int x, int y) const;
    bool AddChar(int x, int y, CharEntry entry);
    bool RemoveChar(int x, int y, int index);
    // Moves a character to the end of another room's line (the hero stands alone in its room's line).
    bool MoveChar(int x, int y, int index, int toX, int toY);
    // Refuses a power the level checker refuses (an enemy below 1, a trap that is not negative, ...).
    bool SetPower(int x, int y, int index, int power);
    static bool PowerAllowed(int charID, int power);
    bool SetCodition(int codition);
    // The hero's room, or false when there is none.
    bool HeroRoom(int& x, int& y) const;

  private:
    bool IsRoom(int x, int y) const;
    bool MakeBig(int x0, int y0);
    // The line of the room over (x, y), or null.
    CellEntry* Line(int& x, int& y);
};

}  // namespace levels
