#pragma once

// The art gallery scene "icons": every piece under assets/art (icons, UI pieces, maps) on a grid with its
// name, a page at a time (PREV and NEXT at the bottom).
class ArtGallery {
  public:
    static constexpr const char* SCENE = "icons";
    static constexpr int BUILD_INDEX = 110;
    static void Register();
};
