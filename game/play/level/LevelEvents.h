#pragma once

class Room;

// Announcements made by the level's rooms.
class LevelEvents {
  public:
    static void HeroChangeRoom(Room* room);
};
