#pragma once

// Registers the behaviour classes of the board characters with the catalogue builder, each template
// dressed with its power label, its animation seam and a stand-in drawing; also names the layers the
// play input queries. Call before the catalogues load.
class PlayCast {
  public:
    static constexpr int LAYER_HERO = 8;
    static constexpr int LAYER_FLOOR = 9;
    static constexpr int LAYER_INPUT = 10;

    // Characters are drawn by the cast's skeletons when their data loads; off, by the stand-in art.
    static inline bool useSkeletons = true;

    static void RegisterClasses();
};
