#pragma once

// The cast gallery scene "cast": every character in idle and in a frame of a fight.
class CastGallery {
  public:
    static constexpr const char* SCENE = "cast";
    static void Register();
};
