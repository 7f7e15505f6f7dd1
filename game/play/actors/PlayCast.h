#pragma once

// Registers the behaviour classes of the board characters with the catalogue builder, each template
// dressed with its power label and, for the hero, its skeleton rig and effects (the other characters
// get theirs from CharLook once their data is known); also names the layers the play input queries.
// Call before the catalogues load.
class PlayCast {
  public:
    static constexpr int LAYER_HERO = 8;
    static constexpr int LAYER_FLOOR = 9;
    static constexpr int LAYER_INPUT = 10;

    static void RegisterClasses();
};
